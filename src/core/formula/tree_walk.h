#pragma once
#include <cstdint>
#include <vector>

#include "core/formula/formula_node.h"

// Iterative walks over formula trees, so that deep trees (long operator chains, thousands of
// nested brackets) never exhaust the call stack. Each walk uses a caller-owned stack; reserving
// it to the tree's node count beforehand makes the walk allocation-free.
namespace tabulo {

struct WalkFrame {
  FmlaNode** link;
  uint8_t next;  // the next child to visit, 0 to 2
};

enum class ChildOrder { kLeftThirdRight, kRightLeftThird };

inline FmlaNode** ChildLink(FmlaNode* n, ChildOrder order, int i) {
  if (order == ChildOrder::kLeftThirdRight)
    return i == 0 ? &n->left : i == 1 ? &n->third : &n->right;
  return i == 0 ? &n->right : i == 1 ? &n->left : &n->third;
}

// Calls visit(link) for every node below *root after its children, so visit may replace *link.
// descend(node) false leaves that node and its subtree out. visit returns false to end the walk;
// WalkTree then returns false.
template <class Descend, class Visit>
bool WalkTree(FmlaNode** root, std::vector<WalkFrame>& stack, ChildOrder order, Descend descend,
              Visit visit) {
  stack.clear();
  if (!*root) return true;
  stack.push_back({root, 0});
  while (!stack.empty()) {
    WalkFrame& f = stack.back();
    FmlaNode* n = *f.link;
    if (f.next == 0 && !descend(n)) {
      stack.pop_back();
      continue;
    }
    if (f.next < 3) {
      FmlaNode** child = ChildLink(n, order, f.next++);
      if (*child) stack.push_back({child, 0});
      continue;
    }
    FmlaNode** link = f.link;
    stack.pop_back();
    if (!visit(link)) return false;
  }
  return true;
}

template <class Visit>
bool WalkTree(FmlaNode** root, std::vector<WalkFrame>& stack, Visit visit) {
  return WalkTree(
      root, stack, ChildOrder::kLeftThirdRight, [](FmlaNode*) { return true; }, visit);
}

}  // namespace tabulo
