#pragma once
#include <string>
#include <string_view>

#include "core/matrix/matrix.h"
#include "core/numbers/bigint.h"

// Exact readings of number texts, shared by pasting, importing and the mode conversion: a
// decimal in exponent form or a quotient of two, read as a fraction without rounding.
namespace tabulo {

// Largest |exponent| an exact reading accepts, a little beyond the 80-bit range, so that a
// typed "1e999999999" cannot ask for a billion digits.
inline constexpr int kMaxExactExponent = 5000;

// True when text is a cell number: [sign] digits [. digits] [e|E [sign] digits] (digits may
// stand on one side of the point only), optionally followed by "/" and a second such number
// without sign. The sign is '-' or '+'.
bool IsCellNumber(std::string_view text);

// Reads a cell number exactly into num / den with den > 0 (not reduced). kOk; kInconsistent
// when text is not a cell number, its exponent is beyond kMaxExactExponent or the divisor is
// zero; kNoMemory.
Status ReadExactNumber(std::string_view text, TBigInt& num, TBigInt& den);

// The nearest real of a cell number (a quotient as the quotient of the two readings).
Real ReadRealNumber(std::string_view text);

// Builds an integer matrix from rows x cols fractions (num[i] / den[i], den[i] > 0): the
// numerators over the least common multiple of the denominators, in normal form, asking the
// poller between entries. kOk, kNoMemory, kStopped; out unchanged on failure.
Status FractionsToMatrix(Poller* poller, int32_t rows, int32_t cols, std::vector<TBigInt>& num,
                         std::vector<TBigInt>& den, TMatData& out);

}  // namespace tabulo
