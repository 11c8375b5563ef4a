#pragma once

#include "core/matrix/exact_internal.h"

// Rational reconstruction: a residue modulo a large integer read back as a small fraction.
namespace tabulo::exact_detail {

// Among the fractions a / b with b > 0 and a = b * y modulo `modulus` that the continued fraction
// of y / modulus offers, den = the b of the one with the smallest |a| * b. found = false (den
// unspecified) unless log2 |a| + log2 b + slack < log2 modulus: a random y has no such fraction
// for a slack of a few dozen bits, so a fraction that passes is very likely the one sought. For
// 0 <= y < modulus. kOk, kNoMemory, kStopped.
Status FractionDenominator(Poller* frame, const TBigInt& y, const TBigInt& modulus, double slack,
                           TBigInt& den, bool& found);

}  // namespace tabulo::exact_detail
