/*
 * Inverts a square matrix by integer row reduction. ReferenceInverse makes the numerators upper
 * triangular while an identity matrix takes the same steps, then multiplies the pivots into the
 * determinant d. BackSubstitute turns the companion into d times the inverse of the numerators,
 * and FinishInverse receives that with d and the matrix's denominator.
 */
#include "core/matrix/exact/exact_reference.h"

#include <new>

#include "core/matrix/exact/exact_internal.h"

namespace tabulo {

using namespace exact_detail;

namespace {

// p = d * p, then solves the upper triangular w * x = p in place, row n - 1 first; every
// quotient is exact because d * w^-1 is an integer matrix.
Status BackSubstitute(Poller* poller, IntRows& w, IntRows& p, const TBigInt& d, int32_t n) {
  Status s = kOk;
  for (TBigInt& x : p.cells) {
    if (s == kOk) s = BigMul(poller, x, x, d);
  }
  TBigInt product;
  // Once row k is solved, its share is taken off the rows above, which readies row k - 1 for its
  // division. For w = (1 1; 0 3), p the identity and d = 3, row 1 becomes (0 1) and row 0 becomes
  // (3 -1).
  for (int32_t k = n - 1; s == kOk && k >= 0; --k) {
    for (int32_t j = 0; s == kOk && j < n; ++j)
      s = ExactQuotient(poller, p.at(k, j), w.at(k, k), p.at(k, j));
    for (int32_t c = 0; s == kOk && c < k; ++c) {
      for (int32_t j = 0; s == kOk && j < n; ++j) {
        s = SubProduct(poller, p.at(c, j), w.at(c, k), p.at(k, j), product);
      }
    }
  }
  return s;
}

}  // namespace

Status ReferenceInverse(Poller* poller, const TMatData& m, TMatData& inverse, TBigInt& detNum,
                        TBigInt& detDen) {
  if (m.rows != m.cols) return kIncompatible;
  const int32_t n = m.rows;
  try {
    IntRows w = NumeratorRows(m), p = IdentityRows(n);
    bool negative = false;
    for (int32_t k = 0; k < n; ++k) {
      bool found = false;
      if (Status s = ReduceColumn(poller, w, n, p, k, k, negative, found); s != kOk) return s;
      if (!found) {
        BigFromInt(detNum, 0);
        BigFromInt(detDen, 1);
        return kDivisionByZero;
      }
    }
    TBigInt d;
    BigFromInt(d, 1);
    for (int32_t k = 0; k < n; ++k) {
      if (Status s = BigMul(poller, d, d, w.at(k, k)); s != kOk) return s;
    }
    // ReduceColumn leaves positive pivots, so the sign comes only from the parity of swaps and
    // negations.
    if (negative) Negate(d);
    if (Status s = BackSubstitute(poller, w, p, d, n); s != kOk) return s;
    return FinishInverse(poller, p, d, d, m.denom(), n, inverse, detNum, detDen);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
