#pragma once
#include <string_view>

#include "core/numbers/bigint.h"

// Fractions as pairs of TBigInt; the sign of a scalar fraction's denominator is not normalised.
namespace tabulo {

// Divides numerator and denominator by their gcd. kInconsistent for 0/0; kOk, kNoMemory,
// kStopped.
Status ReduceFraction(Poller* poller, TBigInt& numerator, TBigInt& denominator);
// outN/outD = a/b + c/d (FracSum) or a/b - c/d (FracDifference) in lowest terms: numerator
// a*d +- c*b, denominator b*d, then ReduceFraction. The outputs may be any of the inputs.
Status FracSum(Poller* poller, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
               const TBigInt& c, const TBigInt& d);
Status FracDifference(Poller* poller, TBigInt& outN, TBigInt& outD, const TBigInt& a,
                      const TBigInt& b, const TBigInt& c, const TBigInt& d);

// outN/outD = (a * b) / (c * e) in lowest terms: the product a/c times b/e, and with the factors
// crossed the quotient. kOk, kNoMemory, kStopped, kInconsistent for 0/0. The outputs are written
// only on success and may be any of the inputs.
Status FracProduct(Poller* poller, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
                   const TBigInt& c, const TBigInt& e);

// The exact value of the decimal number that ParseReal reads at the start of text (sign, digits
// with an optional point, optional exponent: "-2.5e-3" is -1/400), in lowest terms with a
// positive denominator; 0 when no number starts the text. kOk, kNoMemory, or kOutOfRange for an
// exponent of more than five digits (a number of that many digits has no use as an entry).
Status FractionFromDecimal(std::string_view text, TBigInt& numerator, TBigInt& denominator);

}  // namespace tabulo
