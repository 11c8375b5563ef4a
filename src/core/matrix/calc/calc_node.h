#pragma once
#include <memory>
#include <vector>

#include "core/matrix/calc/calc_token.h"
#include "core/matrix/matrix.h"

namespace tabulo {

// A node of a calculation tree. type is a token code ('#' for a number); the prefix operators
// use right only. After evaluation a node holds either a scalar (value, or numerator over
// denominator in integer mode) or a matrix (matrix.rows > 0). A node owns its children; the
// destructor frees a tree of any depth without recursion.
struct TCalcNode {
  CalcCode type = 0;
  TCplx value = CplxZero;
  TBigInt numerator;    // 0 when made
  TBigInt denominator;  // 1 when made
  std::unique_ptr<TCalcNode> left;
  std::unique_ptr<TCalcNode> right;
  TMatData matrix;  // rows and cols stay 0 while the node holds a scalar

  explicit TCalcNode(CalcCode t = 0);
  TCalcNode(const TCalcNode&) = delete;
  TCalcNode& operator=(const TCalcNode&) = delete;
  ~TCalcNode();

  bool HoldsMatrix() const { return matrix.rows > 0; }
};

// Calls visit(node) for every node of the tree, operands before their operator and left before
// right, without recursion; stops at the first status other than kOk and returns it (kOk when
// all nodes answered kOk). May throw std::bad_alloc.
template <typename Visit>
Status VisitPostOrder(TCalcNode& root, Visit&& visit) {
  struct Frame {
    TCalcNode* node;
    int stage;  // 0: left next, 1: right next, 2: the node itself
  };
  std::vector<Frame> stack{{&root, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    TCalcNode* child = nullptr;
    if (f.stage == 0) child = f.node->left.get();
    if (f.stage == 1) child = f.node->right.get();
    if (f.stage < 2) {
      ++f.stage;
      if (child) stack.push_back({child, 0});
      continue;
    }
    if (Status answer = visit(*f.node)) return answer;
    stack.pop_back();
  }
  return kOk;
}

}  // namespace tabulo
