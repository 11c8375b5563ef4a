/*
 * Row operations on big-integer matrices that bring one column at a time to echelon form. Swaps,
 * negations and subtractions are applied to w and its companion c alike, so c goes through the
 * same transformation. ReduceColumn repeats the pivot choice and the divisions until the column is
 * zero below row t; callers take the columns from left to right.
 */
#include <algorithm>
#include <utility>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"

namespace tabulo::exact_detail {

void IntRows::Swap(int32_t r1, int32_t r2) {
  // The two ranges must not overlap, so r1 and r2 have to differ.
  std::swap_ranges(row(r1), row(r1) + cols, row(r2));
}

void IntRows::NegateRow(int32_t r) {
  for (int32_t j = 0; j < cols; ++j) Negate(at(r, j));
}

IntRows NumeratorRows(const TMatData& m) {
  IntRows w;
  w.cols = m.cols;
  w.cells.assign(m.integers.begin(), m.integers.begin() + Count(m));
  return w;
}

IntRows IdentityRows(int32_t n) {
  IntRows p;
  p.cols = n;
  p.cells.resize(size_t(n) * n);
  for (int32_t i = 0; i < n; ++i) BigFromInt(p.at(i, i), 1);
  return p;
}

namespace {

// The row from t on whose entry in column j is non-zero and smallest in magnitude, or -1.
int32_t SmallestRow(IntRows& w, int32_t rows, int32_t j, int32_t t) {
  int32_t best = -1;
  for (int32_t i = t; i < rows; ++i) {
    if (BigIsZero(w.at(i, j))) continue;
    if (best < 0 || BigCompareMag(w.at(i, j), w.at(best, j)) > 0) best = i;
  }
  return best;
}

bool ZeroBelow(IntRows& w, int32_t rows, int32_t j, int32_t t) {
  for (int32_t i = t + 1; i < rows; ++i) {
    if (!BigIsZero(w.at(i, j))) return false;
  }
  return true;
}

// Row i -= q * row t: w from column j on, the companion in full.
Status SubtractRow(Poller* poller, IntRows& w, IntRows& c, int32_t i, int32_t t, int32_t j,
                   const TBigInt& q) {
  // Row t is already zero left of column j, so w can start there; the companion has no such zeros.
  // A failure midway leaves w and c out of step, so neither may be used afterwards.
  TBigInt product;
  Status s = kOk;
  for (int32_t col = 0; s == kOk && col < c.cols; ++col) {
    s = SubProduct(poller, c.at(i, col), q, c.at(t, col), product);
  }
  for (int32_t col = j; s == kOk && col < w.cols; ++col) {
    s = SubProduct(poller, w.at(i, col), q, w.at(t, col), product);
  }
  return s;
}

}  // namespace

Status ReduceColumn(Poller* poller, IntRows& w, int32_t rows, IntRows& c, int32_t j, int32_t t,
                    bool& negative, bool& found) {
  found = SmallestRow(w, rows, j, t) >= 0;
  if (!found) return kOk;
  do {
    int32_t r = SmallestRow(w, rows, j, t);
    if (r != t) {
      w.Swap(r, t);
      c.Swap(r, t);
      negative = !negative;
    }
    if (IsNegative(w.at(t, j))) {
      negative = !negative;
      w.NegateRow(t);
      c.NegateRow(t);
    }
    TBigInt q, rem;
    // Rows above t are reduced as well, though only those below must reach zero. With pivot 3, an
    // entry 7 gives q = 2 and becomes 1; an entry 2 gives q = 0 and its row stays.
    for (int32_t i = 0; i < rows; ++i) {
      if (i == t) continue;
      Status s = BigDivMod(poller, w.at(i, j), w.at(t, j), q, rem);
      if (s == kOk && !BigIsZero(q)) s = SubtractRow(poller, w, c, i, t, j, q);
      if (s != kOk) return s;
    }
  } while (!ZeroBelow(w, rows, j, t));
  return kOk;
}

}  // namespace tabulo::exact_detail
