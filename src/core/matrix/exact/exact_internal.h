#pragma once
#include <cstdint>
#include <vector>

#include "core/matrix/exact/exact.h"

// Small pieces shared by the exact matrix files.
namespace tabulo::exact_detail {

// The layout every exact routine expects of an operand: rows * cols numerators, then the common
// denominator, which is non-zero unless `zeroDenominator` allows it (for the asserts at their
// entry).
inline bool IntegerLayout(const TMatData& m, bool zeroDenominator = false) {
  return m.rows >= 0 && m.cols >= 0 && m.integers.size() == size_t(m.rows) * size_t(m.cols) + 1 &&
         (zeroDenominator || !BigIsZero(m.integers.back()));
}

// Flips the sign of x; a zero stays without sign.
inline void Negate(TBigInt& x) {
  x.set_negative(!x.negative() && !BigIsZero(x));
}

// True when x is negative and not zero.
inline bool IsNegative(const TBigInt& x) {
  return x.negative() && !BigIsZero(x);
}

// True when x is exactly 1.
inline bool IsOne(const TBigInt& x) {
  return BigIsUnit(x) && !x.negative();
}

// The number of numerators of m.
inline int64_t Count(const TMatData& m) {
  return int64_t(m.rows) * m.cols;
}

// acc = acc + x * y, with `product` as scratch. kOk, kNoMemory, kStopped.
Status AddProduct(Poller* poller, TBigInt& acc, const TBigInt& x, const TBigInt& y,
                  TBigInt& product);
// acc = acc - x * y, with `product` as scratch. kOk, kNoMemory, kStopped.
Status SubProduct(Poller* poller, TBigInt& acc, const TBigInt& x, const TBigInt& y,
                  TBigInt& product);
// The exact quotient x / y (the remainder is known to be zero). kOk, kNoMemory, kStopped.
Status ExactQuotient(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& out);

// Integer rows of a fixed width, the work arrays of the eliminations.
struct IntRows {
  int32_t cols = 0;
  std::vector<TBigInt> cells;
  TBigInt& at(int32_t i, int32_t j) { return cells[size_t(i) * cols + j]; }
  TBigInt* row(int32_t i) { return cells.data() + size_t(i) * cols; }
  void Swap(int32_t r1, int32_t r2);
  void NegateRow(int32_t r);
};

// Rows x cols numerators of m (the denominator left out).
IntRows NumeratorRows(const TMatData& m);
// The n x n identity.
IntRows IdentityRows(int32_t n);

// One column of the Euclidean row reduction shared by the inverse and the solver: while column j
// of w has a non-zero entry in rows t and below, bring the one of smallest magnitude (the first on
// ties) to row t, make it positive, and subtract from every other row its truncated quotient by
// the pivot times row t (w from column j on, the companion c in full). Every exchange and
// negation flips `negative`. found = false, nothing changed, when the column is zero from row t.
Status ReduceColumn(Poller* poller, IntRows& w, int32_t rows, IntRows& c, int32_t j, int32_t t,
                    bool& negative, bool& found);

// The system m x = b over 1: w = m's numerators times b's denominator, v = b's numerators times
// m's denominator. kOk, kNoMemory, kStopped.
Status ClearDenominators(Poller* poller, const TMatData& m, const TMatData& b, IntRows& w,
                         IntRows& v);

// ExactSolve's x for the square system w x = v over 1 when w is regular and the last unknown is
// not zero: then every unknown but the last is its fraction in lowest terms, and the last keeps
// the unreduced fraction of the elimination's last row, whose pivot is |det w| over the gcd of
// the adjugate's last row. done = false, x untouched, for every other system. kOk, kStopped;
// may throw std::bad_alloc.
Status ModularSolve(Poller* poller, IntRows& w, IntRows& v, int32_t n, TMatData& x, bool& done);

// The determinant and the adjugate (det * w^-1) of the n x n integers w, or singular = true
// (adj and det then unspecified). kOk, kStopped; may throw std::bad_alloc.
Status ModularAdjugate(Poller* poller, IntRows& w, int32_t n, IntRows& adj, TBigInt& det,
                       bool& singular);

// w^-1 = x / scale for the n x n integers w, or singular = true (x and scale then unspecified).
// The images of w^-1 modulo growing sets of primes are read back as fractions as soon as their
// modulus may allow it, and the first result that is certain ends the work, then with
// scale > 0; otherwise at Hadamard's bound x is the adjugate and scale the determinant. kOk,
// kStopped; may throw std::bad_alloc.
Status ModularInverse(Poller* poller, IntRows& w, int32_t n, IntRows& x, TBigInt& scale,
                      bool& singular);

// out = w^k (k >= 1) for the n x n integers w, or done = false (out untouched) when the power's
// entries would be too long for the modular route. kOk, kStopped; may throw std::bad_alloc.
Status ModularPower(Poller* poller, IntRows& w, int32_t n, int64_t k, IntRows& out, bool& done);

// inverse = den * x / scale, normalised, for the n x n integers x and non-zero scale and den.
// kOk, kNoMemory, kStopped; inverse is unchanged on failure.
Status ScaledInverse(Poller* poller, IntRows& x, const TBigInt& scale, const TBigInt& den,
                     int32_t n, TMatData& inverse);

// inverse = den * x / scale, normalised, for the n x n integers x; detNum / detDen = d / den^n in
// lowest terms with a positive detDen.
Status FinishInverse(Poller* poller, IntRows& x, const TBigInt& scale, const TBigInt& d,
                     const TBigInt& den, int32_t n, TMatData& inverse, TBigInt& detNum,
                     TBigInt& detDen);

}  // namespace tabulo::exact_detail
