/*
 * Exact linear algebra on rational matrices, with conversion from and to integer matrices over one
 * common denominator. RatReduce does the elimination in place and returns the pivot columns;
 * RatInverse runs it on an augmented matrix, and RatKernel reads a basis off the columns without
 * pivots. The poller comes from RationalScope, and a stop or a singular matrix leaves by throwing
 * RationalFailure, not by a returned status.
 */
#include "core/analysis/rational_matrix.h"

#include <utility>

namespace tabulo {

RatMatrix RatFromInteger(const TMatData& m) {
  RatMatrix r(m.rows, m.cols);
  for (int64_t k = 0; k < m.count(); ++k)
    r.a[size_t(k)] = Rational(m.integers[size_t(k)], m.denom());
  return r;
}

TMatData RatToInteger(const RatMatrix& r) {
  TMatData m;
  m.kind = mkInteger;
  if (r.rows == 0 || r.cols == 0) return m;  // an empty basis: no matrix to store
  Poller* p = RationalScope::poller();
  TBigInt common;
  BigFromInt(common, 1);
  // The least common multiple of the denominators: 1/2 and 1/3 give 6 and are stored as 3 and 2
  // over 6.
  for (const Rational& x : r.a)
    if (!x.IsWhole()) Check(BigLcm(p, common, x.den(), common));
  Check(MakeMatrix(m, mkInteger, r.rows, r.cols));
  for (size_t k = 0; k < r.a.size(); ++k) {
    // The remainder is ignored because common is a multiple of every denominator.
    TBigInt factor, remainder;
    Check(BigDivMod(p, common, r.a[k].den(), factor, remainder));
    Check(BigMul(p, m.integers[k], r.a[k].num(), factor));
  }
  m.denom() = common;
  return m;
}

RatMatrix RatIdentity(int32_t n) {
  RatMatrix r(n, n);
  for (int32_t i = 0; i < n; ++i) r.at(i, i) = 1;
  return r;
}

RatMatrix RatProduct(const RatMatrix& x, const RatMatrix& y) {
  RatMatrix r(x.rows, y.cols);
  for (int32_t i = 0; i < x.rows; ++i)
    for (int32_t k = 0; k < x.cols; ++k) {
      // With k outside j, one zero in x skips a whole row of y.
      if (x.at(i, k).IsZero()) continue;
      for (int32_t j = 0; j < y.cols; ++j)
        if (!y.at(k, j).IsZero()) r.at(i, j) += x.at(i, k) * y.at(k, j);
    }
  return r;
}

RatMatrix RatTranspose(const RatMatrix& x) {
  RatMatrix r(x.cols, x.rows);
  for (int32_t i = 0; i < x.rows; ++i)
    for (int32_t j = 0; j < x.cols; ++j) r.at(j, i) = x.at(i, j);
  return r;
}

RatMatrix RatColumns(const RatMatrix& x, const std::vector<int32_t>& columns) {
  RatMatrix r(x.rows, int32_t(columns.size()));
  for (int32_t i = 0; i < x.rows; ++i)
    for (size_t j = 0; j < columns.size(); ++j) r.at(i, int32_t(j)) = x.at(i, columns[j]);
  return r;
}

std::vector<int32_t> RatReduce(RatMatrix& x) {
  std::vector<int32_t> pivots;
  int32_t row = 0;
  for (int32_t col = 0; col < x.cols && row < x.rows; ++col) {
    // Arithmetic is exact, so the first non-zero entry serves as pivot and sizes need no
    // comparing.
    int32_t r = row;
    while (r < x.rows && x.at(r, col).IsZero()) ++r;
    if (r == x.rows) continue;
    for (int32_t j = 0; j < x.cols; ++j) std::swap(x.at(r, j), x.at(row, j));
    // A copy, since the loop overwrites the pivot entry at its first step.
    Rational pivot = x.at(row, col);
    for (int32_t j = col; j < x.cols; ++j) x.at(row, j) /= pivot;
    // Rows above the pivot are cleared too, leaving unit pivot columns, which RatInverse and
    // RatKernel rely on.
    for (int32_t i = 0; i < x.rows; ++i) {
      if (i == row || x.at(i, col).IsZero()) continue;
      Rational f = x.at(i, col);
      for (int32_t j = col; j < x.cols; ++j) x.at(i, j) -= f * x.at(row, j);
    }
    if (PollStop(RationalScope::poller(), x.cols)) throw RationalFailure{kStopped};
    pivots.push_back(col);
    ++row;
  }
  return pivots;
}

RatMatrix RatInverse(RatMatrix x) {
  int32_t n = x.rows;
  RatMatrix w(n, 2 * n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) w.at(i, j) = x.at(i, j);
    w.at(i, n + i) = 1;
  }
  std::vector<int32_t> pivots = RatReduce(w);
  // The identity half always supplies n pivots, so the last one's position decides: for rows (1
  // 1), (1 1) the pivots are 0 and 2, and 2 is not n - 1 = 1.
  if (int32_t(pivots.size()) < n || pivots[size_t(n - 1)] != n - 1)
    throw RationalFailure{kDivisionByZero};
  RatMatrix inverse(n, n);
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = 0; j < n; ++j) inverse.at(i, j) = w.at(i, n + j);
  return inverse;
}

// Makes v whole with no common factor: (2/3, 4/3) becomes (2, 4), then (1, 2).
void ScaleToWholeNumbers(std::vector<Rational>& v) {
  Poller* p = RationalScope::poller();
  TBigInt common, g, one;
  BigFromInt(common, 1);
  BigFromInt(one, 1);
  for (const Rational& x : v)
    if (!x.IsWhole()) Check(BigLcm(p, common, x.den(), common));
  Rational multiplier(common, one);
  for (Rational& x : v) x *= multiplier;
  for (const Rational& x : v)
    if (!x.IsZero()) Check(BigIsZero(g) ? BigCopy(g, x.num()) : BigGcd(p, g, x.num(), g));
  // An all-zero vector has no divisor and stays as it is.
  if (BigIsZero(g)) return;
  // g may be a copy of a negative entry; a positive divisor keeps the signs of v.
  g.set_negative(false);
  Rational divisor(g, one);
  for (Rational& x : v) x /= divisor;
}

RatMatrix RatKernel(const RatMatrix& x) {
  RatMatrix r = x;
  std::vector<int32_t> pivots = RatReduce(r);
  std::vector<bool> isPivot(size_t(x.cols), false);
  for (int32_t c : pivots) isPivot[size_t(c)] = true;
  RatMatrix basis(x.cols, x.cols - int32_t(pivots.size()));
  int32_t k = 0;
  for (int32_t f = 0; f < x.cols; ++f) {
    if (isPivot[size_t(f)]) continue;
    std::vector<Rational> v(size_t(x.cols));
    v[size_t(f)] = 1;
    // Sets the free variable f to 1 and the other free ones to 0, then solves each pivot row: (2
    // 3) reduces to (1 3/2), giving (-3/2, 1), scaled to (-3, 2).
    for (size_t i = 0; i < pivots.size(); ++i) v[size_t(pivots[i])] = -r.at(int32_t(i), f);
    ScaleToWholeNumbers(v);
    for (int32_t i = 0; i < x.cols; ++i) basis.at(i, k) = v[size_t(i)];
    ++k;
  }
  return basis;
}

}  // namespace tabulo
