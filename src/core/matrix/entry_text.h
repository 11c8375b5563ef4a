#pragma once
#include <string_view>

#include "core/matrix/calc/calc_eval.h"

// Texts of one number: typed entries and the scalar fields of dialogs. Their numbers are read as
// ParseReal reads them, so 1.5E+03 is 1500 and 2.5e-3 is 0.0025 (in a calculation 2E stays 2
// times the matrix E).
namespace tabulo {

// The value of a text typed into an entry of a real or complex matrix window: the calculation
// language over scalars, I the imaginary unit, Z the window's zValue. kOk with out; a parsing
// status unchanged; kCannotCompute when the text gives no number (another letter, a join or a
// transpose, a failing quotient or power, a result beyond the range of a real); kNoMemory.
// out is unchanged on failure. The caller keeps the imaginary part even in real mode.
Status EvalEntryText(TCplx zValue, std::string_view text, TCplx& out);

// The exact value of a text typed into an entry of an integer matrix window: the calculation
// language over fractions, numbers read exactly (1.5 is 3/2, 1e3 is 1000). kOk with the value
// in lowest terms, the denominator positive; a parsing status unchanged (kOutOfRange for an
// exponent of more than five digits in a number or eight in a power); kCannotCompute when the
// text gives no exact number (a letter, a join or a transpose, division by 0, a fractional
// power); kNoMemory. The outputs are unchanged on failure.
Status EvalExactEntryText(std::string_view text, TBigInt& numerator, TBigInt& denominator);

// The value of a scalar field of a dialog in real or complex mode: the text is evaluated over
// the workspace that lookup reads, I being the imaginary unit. kOk with out; a parsing or
// evaluation status unchanged; kNotFound for a letter without a matrix; kCannotCompute for a
// letter that names a matrix (a matrix is no number) and a result beyond the range of a real.
// out is unchanged on failure.
Status EvalDialogScalar(const CalcLookup& lookup, std::string_view text, TCplx& out);

}  // namespace tabulo
