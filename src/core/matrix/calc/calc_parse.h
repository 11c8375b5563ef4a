#pragma once
#include <memory>
#include <string_view>

#include "core/matrix/calc/calc_node.h"

namespace tabulo {

// Turns a calculation text into an expression tree. `integer` is set for integer-mode
// calculations; numbers then carry exact numerators and a point is refused. Status kOk with the
// tree; otherwise tree is empty and the status is the first failing step's: kNothingToDo (empty
// text), kNotUnderstood (character outside the alphabet, misplaced prime), kIntegerExpected (a
// point in integer mode), kMatrixNotFound (unbalanced parentheses), kInconsistent (a token
// where it may not stand), kNoMemory. Texts of any nesting depth and length are handled
// without recursion.
Status ParseCalc(std::string_view text, bool integer, std::unique_ptr<TCalcNode>& tree);
// The same with numbers read as `numbers` says (calc_token.h): the scalar readings are those of
// typed entries and scalar fields, where 1.5E+03 is one number; kScalarExact gives the numbers
// as fractions in numerator and denominator, as integer mode does, and may give kOutOfRange.
Status ParseCalc(std::string_view text, CalcNumbers numbers, std::unique_ptr<TCalcNode>& tree);

}  // namespace tabulo
