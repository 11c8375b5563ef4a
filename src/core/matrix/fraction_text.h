#pragma once
#include <string>

#include "core/matrix/matrix.h"

// Texts of single exact entries: as reduced fractions, as rounded decimals, as nearest reals.
namespace tabulo {

// num / den (den non-zero) in lowest terms: "-2/3", or "5" when the denominator reduces to 1.
// May throw std::bad_alloc.
std::string FractionText(const TBigInt& num, const TBigInt& den);

// num / den rounded to `decimals` places, half away from zero: "0.33333", "-1.50". A value
// that rounds to zero has no sign. May throw std::bad_alloc.
std::string DecimalText(const TBigInt& num, const TBigInt& den, int decimals);

// The real nearest num / den (den non-zero), rounded once; +-inf beyond the range.
Real FractionToReal(const TBigInt& num, const TBigInt& den);

// Entry (i, j) of an integer matrix: the numerator over the common denominator, reduced.
std::string EntryFraction(const TMatData& m, int64_t index);

}  // namespace tabulo
