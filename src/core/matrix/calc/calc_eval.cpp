#include "core/matrix/calc/calc_eval.h"

#include <new>

#include "core/matrix/calc/calc_eval_ops.h"

namespace tabulo {
namespace {

Status EvalLetter(const CalcEnv& env, TCalcNode& node) {
  const TMatData* m = env.lookup ? env.lookup(char(node.type)) : nullptr;
  // A matrix of another kind belongs to another mode's workspace, so this mode has none.
  if (!m || m->rows < 1 || m->cols < 1 || (m->kind == mkInteger) != env.integer) {
    return kNotFound;
  }
  return CopyMatrix(node.matrix, *m);
}

Status EvalNode(const CalcEnv& env, TCalcNode& node) {
  if (IsCalcLetter(node.type)) return EvalLetter(env, node);
  if (!IsCalcOperator(node.type) && node.type != kCalcTranspose) return kOk;
  if (!node.right || (node.type != kCalcTranspose && !node.left)) return kIncompatible;
  return env.integer ? calc_detail::EvalExactOperator(env, node)
                     : calc_detail::EvalComplexOperator(env, node);
}

// Once a node holds its value its operands' values are no longer needed; dropping them keeps
// a long chain such as A+A+...+A at the memory of a few operands.
void ReleaseOperands(TCalcNode& node) {
  if (node.left) node.left->matrix = TMatData{};
  if (node.right) node.right->matrix = TMatData{};
}

}  // namespace

Status EvalCalc(const CalcEnv& env, TCalcNode& root) {
  try {
    return VisitPostOrder(root, [&env](TCalcNode& node) {
      Status s = EvalNode(env, node);
      if (s == kOk) ReleaseOperands(node);
      return s;
    });
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
