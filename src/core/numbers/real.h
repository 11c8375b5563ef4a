#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/numbers/cplx.h"

namespace tabulo {

// Nearest integer, a fraction of exactly 0.5 rounding toward zero; saturates at +-2147483647
// (never -2147483648).
int32_t RoundToInt(Real x);

// The C run-time's decimal reading, independent of the locale: optional blanks, sign, digits
// with an optional point, optional exponent. Stops at the first character that does not fit;
// 0 when no number leads the text. Hexadecimal, "inf" and "nan" are not numbers here.
Real ParseReal(std::string_view text);
// The length of the number ParseReal reads at text[start] (no blanks skipped): an optional sign,
// digits with an optional point, an optional exponent; 0 when no number starts there.
size_t RealPrefixLength(std::string_view text, size_t start);

// The leading decimal integer of a text as the run-time's atoi reads it (blanks, a sign, digits;
// none gives 0), saturated to the int32 range.
int32_t ParseInt(std::string_view text);

}  // namespace tabulo
