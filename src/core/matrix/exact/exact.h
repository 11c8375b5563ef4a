#pragma once
#include <cstdint>

#include "core/matrix/matrix.h"
#include "core/numbers/bigint.h"
#include "core/numbers/poller.h"

// Exact matrix algorithms of integer mode, on TMatData values of kind mkInteger: rows * cols
// numerators over one common denominator. Normal form means a positive denominator and a gcd of
// 1 over the denominator and all numerators; the routines marked "normalised" return it, which
// makes their results unique.
//
// Common rules: every routine that produces a matrix builds it aside and moves it into `out` only
// on success, so `out` may be the same object as an operand and is unchanged on failure.
// Long work polls `poller` through the big-integer layer; a stop returns kStopped (-1) and nothing
// is produced. Memory exhaustion returns kNoMemory. Operands are expected in the integer layout
// (integers.size() == rows * cols + 1, a non-zero denominator).
namespace tabulo {

// Brings m to normal form in place: a negative denominator flips every sign, then everything is
// divided by the gcd of the denominator and the numerators. kOk, kNoMemory, kStopped,
// kInconsistent for a zero denominator over zero numerators. On failure m is unchanged.
Status NormalizeMatrix(Poller* poller, TMatData& m);

// Rewrites a and b over the least common multiple of their denominators (numerators scaled to
// match; a matrix whose factor is 1 keeps its integers). Not normalised. kOk, kNoMemory,
// kStopped, kInconsistent for a zero denominator. On failure a and b are unchanged.
Status CommonDenominator(Poller* poller, TMatData& a, TMatData& b);

// out = a + b, a - b, normalised; the operands are not changed. kIncompatible when the sizes
// differ, kStopped, and kNoMemory for any other failure of the big-integer steps.
Status ExactSum(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b);
Status ExactDifference(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b);

// out = (sNum / sDen) * a: numerators times sNum, denominator times sDen; normalised unless
// `normalize` is false (then the denominator keeps whatever sign the product gives). A / s is
// ExactScale with s's numerator and denominator exchanged. kOk, kNoMemory, kStopped.
Status ExactScale(Poller* poller, TMatData& out, const TBigInt& sNum, const TBigInt& sDen,
                  const TMatData& a, bool normalize = true);

// out = a * b (a.rows x b.cols), normalised. kIncompatible when a.cols != b.rows; kNoMemory,
// kStopped.
Status ExactProduct(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b);

// out = the transpose of a over the same denominator (as normalised as a). kOk, kNoMemory.
Status ExactTranspose(TMatData& out, const TMatData& a);

// out = a and b side by side (each row of a followed by the same row of b) over their common
// denominator, normalised. kIncompatible when the row counts differ, kStopped, and kNoMemory
// for any other failure.
Status ExactJoin(Poller* poller, TMatData& out, const TMatData& a, const TMatData& b);

// out = the n x n matrix with v on the diagonal and 0 elsewhere, denominator 1 (not normalised).
// kOk, kNoMemory, kOutOfRange when n < 1.
Status ExactIdentity(TMatData& out, const TBigInt& v, int32_t n);

// inverse = m^-1, normalised, and detNum / detDen = det m in lowest terms (detDen positive).
// kOk; kDivisionByZero for a singular m (detNum / detDen = 0 / 1, inverse unchanged);
// kIncompatible when m is not square; kNoMemory, kStopped.
Status ExactInverse(Poller* poller, const TMatData& m, TMatData& inverse, TBigInt& detNum,
                    TBigInt& detDen);

// inverse = m^-1, normalised, the same as the overload above gives, without the determinant: the
// work then grows with the length of the inverse's entries, not with the bound on m's minors.
// kOk; kDivisionByZero for a singular m (inverse unchanged); kIncompatible when m is not
// square; kNoMemory, kStopped.
Status ExactInverse(Poller* poller, const TMatData& m, TMatData& inverse);

// out = x^k by squaring. kOk, kNoMemory (also for k < 0), kStopped. out may be x.
Status BigPow(Poller* poller, const TBigInt& x, int64_t k, TBigInt& out);

// out = m^e for the exponent fraction eNum / eDen, normalised; m^0 is the identity even for a
// singular m and a negative exponent powers the inverse. Checked in this order: kIncompatible
// when m is not square, kOutOfRange when eNum has more than eight decimal digits,
// kIntegerExpected when eDen is not 1 or -1 (a denominator of -1 negates the exponent); then
// kDivisionByZero for a negative exponent of a singular m, kNoMemory, kStopped, and
// kNotUnderstood (1) for any other failure of a product.
Status ExactPower(Poller* poller, TMatData& out, const TMatData& m, const TBigInt& eNum,
                  const TBigInt& eDen);

// Solves m * x = b exactly for the r x c matrix m and the r x 1 column b. rank = the number of
// pivot columns; x = the c x 1 particular solution (every free variable 0) over the least common
// multiple of its entries' denominators; k = the kernel basis, c x (c - rank), whose g-th column
// sets the g-th free variable to 1, over the least common multiple of its denominators. Neither
// is reduced further (an entry of x keeps the unreduced fraction of its pivot row when no later
// variable contributes). When rank = c, k is left empty (rows = cols = 0, no integers).
// kOk; kInconsistent when b is not r x 1 or the system has no solution (x and k unchanged);
// kNoMemory, kStopped.
Status ExactSolve(Poller* poller, const TMatData& m, const TMatData& b, TMatData& x, TMatData& k,
                  int32_t& rank);

// out = the sum of the diagonal numerators of the square m, from 0 in order (the caller divides
// by the denominator). kOk, kNoMemory, kIncompatible when m is not square.
Status ExactTrace(const TMatData& m, TBigInt& out);

// out = the sum of the squares of the n integers a[0..n-1], from 0 in order (pass the
// numerators only). kOk, kNoMemory, kStopped.
Status SumOfSquares(Poller* poller, const TBigInt* a, int64_t n, TBigInt& out);

}  // namespace tabulo
