#include <new>
#include <utility>

#include "core/matrix/exact.h"
#include "core/matrix/exact_internal.h"

// The inverse and determinant are unique once normalised, so they are computed by fraction-free
// Gauss-Jordan elimination (Bareiss), whose entries stay minors of the matrix instead of growing
// through repeated Euclidean rounds. ReferenceInverse keeps the Euclidean route for comparison.
namespace tabulo {

using namespace exact_detail;

namespace {

// The row from k on with a non-zero entry in column k of fewest cells, or -1.
int32_t ShortestPivot(IntRows& a, int32_t n, int32_t k) {
  int32_t best = -1;
  for (int32_t i = k; i < n; ++i) {
    if (BigIsZero(a.at(i, k))) continue;
    if (best < 0 || a.at(i, k).top() < a.at(best, k).top()) best = i;
  }
  return best;
}

// a(i, j) = (a(k, k) a(i, j) - a(i, k) a(k, j)) / prev for every row i != k and every column
// right of k; the quotients are exact (Sylvester's identity).
Status BareissStep(Poller* frame, IntRows& a, int32_t n, int32_t k, const TBigInt& prev) {
  TBigInt t, u;
  for (int32_t i = 0; i < n; ++i) {
    if (i == k) continue;
    for (int32_t j = k + 1; j < a.cols; ++j) {
      Status s = BigMul(frame, t, a.at(k, k), a.at(i, j));
      if (s == kOk) s = BigMul(frame, u, a.at(i, k), a.at(k, j));
      if (s == kOk) s = BigSub(t, t, u);
      if (s == kOk) s = ExactQuotient(frame, t, prev, a.at(i, j));
      if (s != kOk) return s;
    }
    BigFromInt(a.at(i, k), 0);
  }
  return kOk;
}

// [w | I] with w the numerators of m, n rows of 2n.
IntRows Augmented(const TMatData& m) {
  const int32_t n = m.rows;
  IntRows a;
  a.cols = 2 * n;
  a.cells.resize(size_t(n) * a.cols);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) a.at(i, j) = m.num(i, j);
    BigFromInt(a.at(i, n + i), 1);
  }
  return a;
}

}  // namespace

Status ExactInverse(Poller* frame, const TMatData& m, TMatData& inverse, TBigInt& detNum,
                    TBigInt& detDen) {
  if (m.rows != m.cols) return kIncompatible;
  const int32_t n = m.rows;
  try {
    IntRows a = Augmented(m);
    TBigInt prev;
    BigFromInt(prev, 1);
    bool negative = false;
    for (int32_t k = 0; k < n; ++k) {
      int32_t r = ShortestPivot(a, n, k);
      if (r < 0) {
        BigFromInt(detNum, 0);
        BigFromInt(detDen, 1);
        return kDivisionByZero;
      }
      if (r != k) {
        a.Swap(r, k);
        negative = !negative;
      }
      if (Status s = BareissStep(frame, a, n, k, prev); s != kOk) return s;
      prev = a.at(k, k);
    }
    // Now a = [D I | D w^-1] with D the determinant of the row-exchanged w.
    IntRows x;
    x.cols = n;
    x.cells.resize(size_t(n) * n);
    for (int32_t i = 0; i < n; ++i) {
      for (int32_t j = 0; j < n; ++j) x.at(i, j) = std::move(a.at(i, n + j));
    }
    TBigInt d = prev;
    if (negative) Negate(d);
    return FinishInverse(frame, x, prev, d, m.denom(), n, inverse, detNum, detDen);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
