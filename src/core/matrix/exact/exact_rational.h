#pragma once
#include <vector>

#include "core/matrix/exact/exact_residues.h"

// Rational reconstruction: a residue modulo a large integer read back as a small fraction.
namespace tabulo::exact_detail {

// Among the fractions a / b with b > 0 and a = b * y modulo `modulus` that the continued fraction
// of y / modulus offers, den = the b of the one with the smallest |a| * b. found = false (den
// unspecified) unless log2 |a| + log2 b + slack < log2 modulus: a random y has no such fraction
// for a slack of a few dozen bits, so a fraction that passes is very likely the one sought. The
// operands are base-2^64 limbs, least significant first, with 0 <= y < modulus. kOk, kStopped;
// may throw std::bad_alloc.
Status FractionDenominator(Poller* poller, const std::vector<u64>& y,
                           const std::vector<u64>& modulus, double slack, TBigInt& den,
                           bool& found);

}  // namespace tabulo::exact_detail
