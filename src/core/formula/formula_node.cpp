#include "core/formula/formula_node.h"

namespace tabulo {

// Rotating a left or third child up makes it the new top with the old top as its right child,
// so every node joins the right spine once and leaves it only when it is deleted: linear time,
// no stack.
void DeleteFmlaTree(FmlaNode* node) {
  while (node) {
    if (FmlaNode* l = node->left) {
      node->left = l->right;
      l->right = node;
      node = l;
    } else if (FmlaNode* t = node->third) {
      node->third = t->right;
      t->right = node;
      node = t;
    } else {
      FmlaNode* r = node->right;
      delete node;
      node = r;
    }
  }
}

}  // namespace tabulo
