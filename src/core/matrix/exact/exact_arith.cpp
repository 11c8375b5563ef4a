/*
 * Arithmetic on integer matrices whose numerators share one denominator, kept as the last element
 * after them. The matrix routines work in a local copy or a fresh matrix and move it to out only
 * when every step has succeeded, so a failure leaves out as it was and out may be one of the
 * operands. Sum, difference and join first bring both operands over a common denominator; scale
 * and product multiply the denominators instead. The helpers for traces, sums of squares and
 * powers return plain integers.
 */
#include <cassert>
#include <new>
#include <utility>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"

namespace tabulo {

using namespace exact_detail;

namespace {

// Sums, differences and joins answer every failure but a stop as exhausted memory.
Status AsMemoryFailure(Status s) {
  return s == kOk || s == kStopped ? s : kNoMemory;
}

Status SumOrDifference(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b,
                       bool difference) {
  if (a.rows != b.rows || a.cols != b.cols) return kIncompatible;
  try {
    // Both operands are copied because CommonDenominator rewrites their numerators: 1/2 and 1/3
    // become 3/6 and 2/6, after which the numerators add directly to 5/6.
    TMatData ca = a, cb = b;
    Status s = CommonDenominator(poller, ca, cb);
    // Count leaves out the last element, the denominator; adding that too would make 3/6 + 2/6
    // come out as 5/12.
    for (int64_t i = 0; s == kOk && i < Count(ca); ++i) {
      s = difference ? BigSub(ca.integers[i], ca.integers[i], cb.integers[i])
                     : BigAdd(ca.integers[i], ca.integers[i], cb.integers[i]);
    }
    if (s == kOk) s = NormalizeMatrix(poller, ca);
    if (s == kOk) out = std::move(ca);
    return AsMemoryFailure(s);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace

Status ExactSum(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b) {
  assert(IntegerLayout(a) && IntegerLayout(b));
  return SumOrDifference(poller, out, a, b, false);
}

Status ExactDifference(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b) {
  assert(IntegerLayout(a) && IntegerLayout(b));
  return SumOrDifference(poller, out, a, b, true);
}

// Multiplies the numerators by sNum and the denominator by sDen. Without normalize a common factor
// stays in: 1/2 scaled by 2/3 is left as 2/6.
Status ExactScale(Poller* poller, TMatData& out, const TBigInt& sNum, const TBigInt& sDen,
                  const TMatData& a, bool normalize) {
  assert(IntegerLayout(a));
  try {
    TMatData r = a;
    Status s = kOk;
    for (int64_t i = 0; s == kOk && i < Count(r); ++i) {
      s = BigMul(poller, r.integers[i], r.integers[i], sNum);
    }
    if (s == kOk) s = BigMul(poller, r.denom(), sDen, r.denom());
    if (s == kOk && normalize) s = NormalizeMatrix(poller, r);
    if (s == kOk) out = std::move(r);
    return s;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// Multiplies the numerators as plain integers and puts them over the product of the two
// denominators, so a single normalisation at the end is enough.
Status ExactProduct(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b) {
  assert(IntegerLayout(a) && IntegerLayout(b));
  if (a.cols != b.rows) return kIncompatible;
  try {
    TMatData r;
    Status s = MakeMatrix(r, mkInteger, a.rows, b.cols);
    TBigInt product;
    for (int32_t i = 0; s == kOk && i < a.rows; ++i) {
      for (int32_t j = 0; s == kOk && j < b.cols; ++j) {
        // The sum builds up in the result cell itself and relies on MakeMatrix handing out zeros;
        // with a.cols == 0 the cell just stays zero.
        TBigInt& acc = r.num(i, j);
        for (int32_t t = 0; s == kOk && t < a.cols; ++t) {
          s = AddProduct(poller, acc, a.num(i, t), b.num(t, j), product);
        }
      }
    }
    if (s == kOk) s = BigMul(poller, r.denom(), a.denom(), b.denom());
    if (s == kOk) s = NormalizeMatrix(poller, r);
    if (s == kOk) out = std::move(r);
    return s;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// Needs neither poller nor normalisation: the numerators only change places and the denominator is
// the same, so a normal form remains one.
Status ExactTranspose(TMatData& out, const TMatData& a) {
  assert(IntegerLayout(a));
  try {
    TMatData r;
    Status s = MakeMatrix(r, mkInteger, a.cols, a.rows);
    if (s != kOk) return s;
    for (int32_t i = 0; i < a.rows; ++i) {
      for (int32_t j = 0; j < a.cols; ++j) r.num(j, i) = a.num(i, j);
    }
    r.denom() = a.denom();
    out = std::move(r);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

Status ExactJoin(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b) {
  assert(IntegerLayout(a) && IntegerLayout(b));
  if (a.rows != b.rows) return kIncompatible;
  try {
    TMatData ca = a, cb = b, r;
    Status s = CommonDenominator(poller, ca, cb);
    if (s == kOk) s = MakeMatrix(r, mkInteger, a.rows, a.cols + b.cols);
    for (int32_t i = 0; s == kOk && i < r.rows; ++i) {
      for (int32_t j = 0; j < a.cols; ++j) r.num(i, j) = std::move(ca.num(i, j));
      // The columns of b follow those of a: with a.cols == 2, column 0 of b lands in column 2.
      for (int32_t j = 0; j < b.cols; ++j) r.num(i, a.cols + j) = std::move(cb.num(i, j));
    }
    if (s == kOk) {
      // After CommonDenominator the denominator of ca holds for cb as well, so it serves the whole
      // joined matrix.
      r.denom() = std::move(ca.denom());
      s = NormalizeMatrix(poller, r);
    }
    if (s == kOk) out = std::move(r);
    return AsMemoryFailure(s);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// Builds v times the identity. Only the diagonal is written; the zeros beside it and the
// denominator are what MakeMatrix set up.
Status ExactIdentity(TMatData& out, const TBigInt& v, int32_t n) {
  try {
    TMatData r;
    Status s = MakeMatrix(r, mkInteger, n, n);
    if (s != kOk) return s;
    for (int32_t i = 0; i < n; ++i) r.num(i, i) = v;
    out = std::move(r);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// Adds the diagonal numerators only; the caller still has to divide by m's denominator. A diagonal
// of 1/6 and 4/6 gives 5.
Status ExactTrace(const TMatData& m, TBigInt& out) {
  assert(IntegerLayout(m));
  if (m.rows != m.cols) return kIncompatible;
  TBigInt sum;
  for (int32_t i = 0; i < m.rows; ++i) {
    if (Status s = BigAdd(sum, sum, m.num(i, i)); s != kOk) return s;
  }
  out = std::move(sum);
  return kOk;
}

Status SumOfSquares(Poller* poller, const TBigInt* a, int64_t n, TBigInt& out) {
  TBigInt sum, product;
  for (int64_t i = 0; i < n; ++i) {
    if (Status s = AddProduct(poller, sum, a[i], a[i], product); s != kOk) return s;
  }
  out = std::move(sum);
  return kOk;
}

// Squares and multiplies along the binary digits of k. For 3^5, result becomes 3 and base 9, then
// base 81, then result 243. k == 0 gives 1 for any x, and a negative k is answered with kNoMemory
// before any work.
Status BigPow(Poller* poller, const TBigInt& x, int64_t k, TBigInt& out) {
  if (k < 0) return kNoMemory;
  try {
    TBigInt result, base = x;
    BigFromInt(result, 1);
    while (k > 0) {
      if (k % 2 == 1) {
        if (Status s = BigMul(poller, result, result, base); s != kOk) return s;
      }
      k /= 2;
      // The square after the last digit would be the longest product of all and go unused.
      if (k > 0) {
        if (Status s = BigMul(poller, base, base, base); s != kOk) return s;
      }
    }
    out = std::move(result);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
