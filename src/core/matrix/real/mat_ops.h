#pragma once
#include "core/matrix/matrix.h"

// Matrix arithmetic of real and complex mode, on TMatData values of kind mkReal or mkComplex.
// A result is complex when either operand is. Every routine builds its result aside and moves
// it into out only on success, so out may be the same object as an operand, and on failure out
// is unchanged. Memory exhaustion gives kNoMemory.
namespace tabulo {

// out = s * a, entry by entry (CplxMul). kOk or kNoMemory.
Status MatScale(TMatData& out, TCplx s, const TMatData& a);

// out = a + b, a - b. kIncompatible when the sizes differ.
Status MatSum(TMatData& out, const TMatData& a, const TMatData& b);
Status MatDifference(TMatData& out, const TMatData& a, const TMatData& b);

// out = a * b, each entry summed from t = 0 upwards. kIncompatible when a.cols != b.rows;
// errRange when some entry of the finished product has abs(re) + abs(im) > ExpArgLimit (out
// holds the product all the same); else kOk.
Status MatProduct(TMatData& out, const TMatData& a, const TMatData& b);

// out = the transpose of a (cols x rows).
Status MatTranspose(TMatData& out, const TMatData& a);

// out = a and b side by side: each row of a followed by the same row of b. kIncompatible when
// the row counts differ.
Status MatJoin(TMatData& out, const TMatData& a, const TMatData& b);

// out = the n x n identity of the kind (mkReal or mkComplex). kOutOfRange when n < 1.
Status SetIdentity(TMatData& out, MatKind kind, int32_t n);

// out = m^k for k the real part of w rounded to an integer (the imaginary part is ignored);
// m^0 is the identity even for a singular m, a negative k powers the inverse, and the power is
// taken by squaring. kIncompatible when m is not square; kIntegerExpected when w's real part
// is more than ZeroTol from an integer; kDivisionByZero when k < 0 and m is singular; errRange
// when an intermediate product passes ExpArgLimit.
Status MatPower(TMatData& out, const TMatData& m, TCplx w);

}  // namespace tabulo
