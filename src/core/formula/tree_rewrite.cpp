#include "core/formula/formula_tree.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

bool IsJoin(FmlaCode c) {
  return c >= kwJoinX && c <= kwJoinU;
}

// A negated operand becomes a negative operand; any other negation a product with -1.
void RewriteNegation(FmlaNode* n, NodeSupply& supply) {
  FmlaNode* child = n->right;
  if (child && child->code == opOperand) {
    n->code = opOperand;
    n->value = {-child->value.re, -child->value.im};
    n->right = nullptr;
    DeleteFmlaTree(child);
    return;
  }
  FmlaNode* minusOne = supply.Take();  // reserved by NodesNeeded
  minusOne->code = opOperand;
  minusOne->value = {-1, 0};
  n->code = '*';
  n->left = minusOne;
}

// ITER needs its count written as a number, SUM and PROD a letter for their index.
bool PassesChecks(FmlaNode* n) {
  if (n->code == kwIter) {
    FmlaNode* l = n->left;
    if (!l || l->code != opOperand || !(l->value.re >= 1 && l->value.re <= 2147483647.0L))
      return false;
    n->count = RoundToInt(l->value.re);
  }
  if (n->code == opSumBody) {
    FmlaNode* r = n->right;
    if (!r || r->code < 'A' || r->code > 'Z') return false;
  }
  return true;
}

// LOG(a, b) is ln b / ln a.
void RewriteLogBase(FmlaNode* n, NodeSupply& supply) {
  FmlaNode* lnB = supply.Take();
  FmlaNode* lnA = supply.Take();
  lnB->code = lnA->code = kwLn;
  lnB->right = n->right;
  lnA->right = n->left;
  n->code = '/';
  n->left = lnB;
  n->right = lnA;
}

void RewriteJoin(FmlaNode* n) {
  FmlaNode* bar = n->left;
  if (!bar || bar->code != '|') return;
  n->left = bar->left;
  n->third = bar->right;
  bar->left = bar->right = nullptr;
  DeleteFmlaTree(bar);
}

}  // namespace

Status RewriteFormulaTree(FmlaNode*& root, NodeSupply& supply, std::vector<WalkFrame>& stack) {
  WalkTree(&root, stack, [&](FmlaNode** link) {
    if ((*link)->code == opNeg) RewriteNegation(*link, supply);
    return true;
  });
  if (!WalkTree(&root, stack, [](FmlaNode** link) { return PassesChecks(*link); }))
    return kOutOfRange;
  WalkTree(&root, stack, [&](FmlaNode** link) {
    FmlaNode* n = *link;
    if (IsJoin(n->code)) RewriteJoin(n);
    if (n->code == opLogBase) RewriteLogBase(n, supply);
    return true;
  });
  return kOk;
}

}  // namespace tabulo
