#pragma once
#include "core/numbers/bigint.h"

// Fractions as pairs of TBigInt; the sign of a scalar fraction's denominator is not normalised.
namespace tabulo {

// Divides numerator and denominator by their gcd. kInconsistent for 0/0; kOk, kNoMemory,
// kStopped.
Status ReduceFraction(Poller* frame, TBigInt& numerator, TBigInt& denominator);
// outN/outD = a/b + c/d (FracSum) or a/b - c/d (FracDifference) in lowest terms: numerator
// a*d +- c*b, denominator b*d, then ReduceFraction. The outputs may be any of the inputs.
Status FracSum(Poller* frame, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
               const TBigInt& c, const TBigInt& d);
Status FracDifference(Poller* frame, TBigInt& outN, TBigInt& outD, const TBigInt& a,
                      const TBigInt& b, const TBigInt& c, const TBigInt& d);

}  // namespace tabulo
