#pragma once
#include "core/matrix/calc/calc_eval.h"

// The operators of the matrix evaluator, one routine per number mode. Each evaluates one
// operator node whose operands already hold their values and returns the node's status.
namespace tabulo::calc_detail {

Status EvalComplexOperator(const CalcEnv& env, TCalcNode& node);
Status EvalExactOperator(const CalcEnv& env, TCalcNode& node);

}  // namespace tabulo::calc_detail
