#pragma once
#include <string_view>

#include "core/matrix/calc_eval.h"

namespace tabulo {

// The value of a text typed into an entry of a real or complex matrix window: the calculation
// language over scalars, I the imaginary unit, Z the window's zValue, other letters 0. kOk with
// out; a parsing status unchanged; kCannotCompute when a quotient or power fails; kNoMemory.
// out is unchanged on failure. The caller keeps the imaginary part even in real mode.
Status EvalEntryText(TCplx zValue, std::string_view text, TCplx& out);

// The value of a scalar field of a dialog in real or complex mode: the text is evaluated over
// the workspace that lookup reads, I being the imaginary unit. kOk with out (0 when the result
// is a matrix); a parsing or evaluation status unchanged; out is unchanged on failure.
Status EvalDialogScalar(const CalcLookup& lookup, std::string_view text, TCplx& out);

}  // namespace tabulo
