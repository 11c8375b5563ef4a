#include "core/matrix/calc/calc_scalar.h"

#include <new>

namespace tabulo {
namespace {

// The value of one node from its operands' values; false when the operation fails.
bool EvalScalarNode(TCplx zValue, TCalcNode& node) {
  if (node.type == kCalcNumber) return true;
  TCplx l = node.left ? node.left->value : CplxZero;
  TCplx r = node.right ? node.right->value : CplxZero;
  node.value = CplxZero;
  switch (node.type) {
    case '*':
      node.value = CplxMul(l, r);
      return true;
    case '+':
      node.value = CplxAdd(l, r);
      return true;
    case '-':
      node.value = CplxSub(l, r);
      return true;
    case '/':
      return CplxDiv(l, r, node.value);
    case '^':
      return CplxPow(l, r, node.value) == kOk;
    case 'Z':
      node.value = zValue;
      return true;
  }
  // Other letters name matrices, and the join and the transpose have no meaning for a number:
  // the text gives no number.
  return false;
}

}  // namespace

Status EvalScalarStatus(TCplx zValue, TCalcNode& root) {
  try {
    return VisitPostOrder(root, [zValue](TCalcNode& node) {
      return EvalScalarNode(zValue, node) ? kOk : kCannotCompute;
    });
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

bool EvalScalarTree(TCplx zValue, TCalcNode& root) {
  return EvalScalarStatus(zValue, root) == kOk;
}

Status ReplaceLetterI(TCalcNode& root) {
  // Letters are leaves, so a pass that visits every node can change them in place.
  try {
    VisitPostOrder(root, [](TCalcNode& node) {
      if (node.type == 'I') {
        node.type = kCalcNumber;
        node.value = CplxI;
      }
      return kOk;
    });
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

}  // namespace tabulo
