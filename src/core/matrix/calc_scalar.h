#pragma once
#include "core/matrix/calc_node.h"

namespace tabulo {

// The scalar evaluator of typed entries: every node gets a complex value, operands first. "+",
// "-" and "*" are complex arithmetic, "/" the capped complex quotient, "^" the principal
// power, the letter Z stands for zValue, and every other letter, the join and the transpose
// give 0. False when a quotient or a power fails; the values written so far stay in the tree.
bool EvalScalarTree(TCplx zValue, TCalcNode& root);
// The same with a status: kOk, kCannotCompute when a quotient or power fails, kNoMemory.
Status EvalScalarStatus(TCplx zValue, TCalcNode& root);

// Turns every leaf "I" into the number i, as scalar texts read it. kOk or kNoMemory.
Status ReplaceLetterI(TCalcNode& root);

}  // namespace tabulo
