#pragma once
#include "core/matrix/calc/calc_node.h"

namespace tabulo {

// The scalar evaluator of typed entries: every node gets a complex value, operands first. "+",
// "-" and "*" are complex arithmetic, "/" the capped complex quotient, "^" the principal
// power, the letter Z stands for zValue. False when a quotient or a power fails, and for every
// other letter, the join and the transpose, which give no number; the values written so far
// stay in the tree.
bool EvalScalarTree(TCplx zValue, TCalcNode& root);
// The same with a status: kOk, kCannotCompute when it gives no number, kNoMemory.
Status EvalScalarStatus(TCplx zValue, TCalcNode& root);

// The exact evaluator of typed integer-mode entries, on a tree parsed with exact numbers: every
// node gets a fraction in numerator and denominator, in lowest terms. "+", "-", "*", "/" are
// exact; "^" takes a whole exponent of at most eight digits (kOutOfRange beyond) and gives
// kNoMemory for a power past the size of a big integer. Division by 0, a fractional exponent,
// letters, the join and the transpose give kCannotCompute. On kOk the root's denominator is
// positive.
Status EvalExactScalar(TCalcNode& root);

// Turns every leaf "I" into the number i, as scalar texts read it. kOk or kNoMemory.
Status ReplaceLetterI(TCalcNode& root);

}  // namespace tabulo
