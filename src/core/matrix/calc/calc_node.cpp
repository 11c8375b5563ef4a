#include "core/matrix/calc/calc_node.h"

namespace tabulo {

TCalcNode::TCalcNode(CalcCode t) : type(t) {
  denominator.SetSmall(1);
}

namespace {

// Frees a subtree by right rotations: every node is destroyed with both children detached, so
// the depth of the C++ stack stays constant and nothing is allocated.
void FreeChain(std::unique_ptr<TCalcNode> cur) {
  while (cur) {
    if (cur->left) {
      std::unique_ptr<TCalcNode> l = std::move(cur->left);
      cur->left = std::move(l->right);
      l->right = std::move(cur);
      cur = std::move(l);
    } else {
      cur = std::move(cur->right);
    }
  }
}

}  // namespace

TCalcNode::~TCalcNode() {
  FreeChain(std::move(left));
  FreeChain(std::move(right));
}

}  // namespace tabulo
