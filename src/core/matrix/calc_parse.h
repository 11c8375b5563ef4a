#pragma once
#include <memory>
#include <string_view>

#include "core/matrix/calc_node.h"

namespace tabulo {

// Turns a calculation text into an expression tree. `integer` is set for integer-mode
// calculations; numbers then carry exact numerators and a point is refused. Status kOk with the
// tree; otherwise tree is empty and the status is the first failing step's: kNothingToDo (empty
// text), kNotUnderstood (character outside the alphabet, misplaced prime), kIntegerExpected (a
// point in integer mode), kMatrixNotFound (unbalanced parentheses), kInconsistent (a token
// where it may not stand), kNoMemory. Texts of any nesting depth and length are handled
// without recursion.
Status ParseCalc(std::string_view text, bool integer, std::unique_ptr<TCalcNode>& tree);

// Builds the tree of a token list that TokenizeCalc made: implicit products inserted, syntax
// checked, then precedence applied (prime; sign and power from the right; product and
// quotient; sum and difference; join) with signs folded into numbers or products by -1.
Status BuildCalcTree(std::vector<TCalcToken>& tokens, bool integer,
                     std::unique_ptr<TCalcNode>& tree);

}  // namespace tabulo
