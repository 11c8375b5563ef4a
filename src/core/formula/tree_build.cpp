/*
 * Turns a flat token list into a binary tree by matching brackets and running eight precedence
 * passes. BuildFormulaTree takes one node for each token that is not a bracket and queues it; a
 * ")" or the end of the input hands the innermost stretch to ReduceGroup. There each pass links
 * the operators of one level to their neighbours and marks them as operands for the weaker levels.
 * The nodes stay owned by NodeSupply until it is committed, so the error returns here free
 * nothing.
 */
#include <algorithm>

#include "core/formula/formula_tree.h"

namespace tabulo {
namespace {

struct Item {
  FmlaNode* node;  // null for an open bracket
  bool operand;
};

using K = FmlaClasses;

bool IsJoin(FmlaCode c) {
  return c >= kwJoinX && c <= kwJoinU;
}

// The precedence passes, strongest first.
bool InPass(int pass, FmlaCode c, const FmlaClasses& k) {
  switch (pass) {
    case 0:
      // opNeg waits for pass 1, which it shares with '^' from right to left: -2^2 becomes -(2^2),
      // and 2^-3 still finds a finished operand on its right.
      return K::In(k.unaryFuncs, c) && c != opNeg;
    case 1:
      return c == opNeg || c == '^';
    case 2:
      return c == '*' || c == '/';
    case 3:
      return c == '+' || c == '-';
    case 4:
      return c == '|';
    case 5:
      return IsJoin(c);
    case 6:
      return c == kwSum || c == kwProd || c == opSumBody || c == opSumRange;
    default:
      return (K::In(k.pairFuncs, c) || K::In(k.chainFuncs, c)) && !IsJoin(c);
  }
}

bool RightToLeft(int pass) {
  return pass == 1 || pass == 5;
}
// Pass 7 is the default branch of InPass. A new level needs its own case there, and RightToLeft
// goes by the same pass numbers.
constexpr int kPasses = 8;

bool LeftToRightPass(int pass, const std::vector<Item>& in, std::vector<Item>& out,
                     const FmlaClasses& k) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    Item it = in[i];
    if (it.operand || !InPass(pass, it.node->code, k)) {
      out.push_back(it);
      continue;
    }
    // The right operand must already be reduced, so two prefix codes of this pass in a row fail
    // unless brackets separate them.
    if (i + 1 >= in.size() || !in[i + 1].operand) return false;
    it.node->right = in[++i].node;
    if (K::In(k.infixOps, it.node->code)) {
      if (out.empty() || !out.back().operand) return false;
      // The left operand comes from out, not in, because it may be a result of this very pass: in
      // 8-3-2 the second '-' finds 8-3 there, giving (8-3)-2.
      it.node->left = out.back().node;
      out.pop_back();
    }
    it.operand = true;
    out.push_back(it);
  }
  return true;
}

bool RightToLeftPass(int pass, const std::vector<Item>& in, std::vector<Item>& out,
                     const FmlaClasses& k) {
  out.clear();  // built from the right, reversed at the end
  for (size_t i = in.size(); i-- > 0;) {
    Item it = in[i];
    if (it.operand || !InPass(pass, it.node->code, k)) {
      out.push_back(it);
      continue;
    }
    if (out.empty() || !out.back().operand) return false;
    it.node->right = out.back().node;
    out.pop_back();
    if (K::In(k.infixOps, it.node->code)) {
      if (i == 0 || !in[i - 1].operand) return false;
      // Here the left neighbour is still untouched input. In 2^3^2 the last '^' takes 3 and 2,
      // then the first takes 2 and that result, giving 2^(3^2).
      it.node->left = in[--i].node;
    }
    it.operand = true;
    out.push_back(it);
  }
  std::reverse(out.begin(), out.end());
  return true;
}

// Reduces a group to the one operand it stands for.
bool ReduceGroup(std::vector<Item>& items, std::vector<Item>& scratch, const FmlaClasses& k) {
  for (int pass = 0; pass < kPasses; ++pass) {
    bool ok = RightToLeft(pass) ? RightToLeftPass(pass, items, scratch, k)
                                : LeftToRightPass(pass, items, scratch, k);
    if (!ok) return false;
    items.swap(scratch);
  }
  // An empty group ends with no item and two adjacent operands end with two, so both are refused.
  return items.size() == 1 && items[0].operand;
}

}  // namespace

NodeSupply::NodeSupply(size_t count) {
  // Reserving first means push_back cannot throw and lose the node just allocated.
  nodes_.reserve(count);
  try {
    for (size_t i = 0; i < count; ++i) nodes_.push_back(new FmlaNode);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the nodes made so far
    // are freed here.
    for (FmlaNode* n : nodes_) delete n;
    throw;
  }
}

NodeSupply::~NodeSupply() {
  // After a commit the nodes already taken belong to the tree and only the spares are deleted;
  // otherwise all of them are.
  for (size_t i = committed_ ? next_ : 0; i < nodes_.size(); ++i) delete nodes_[i];
}

FmlaNode* NodeSupply::Take() {
  return next_ < nodes_.size() ? nodes_[next_++] : nullptr;
}

size_t NodesNeeded(const std::vector<FmlaToken>& tokens) {
  size_t n = 0;
  for (const FmlaToken& t : tokens) {
    if (t.code == '(' || t.code == ')') continue;
    // The extra nodes are for the later rewrites: one for the -1 of a negation, two for the
    // logarithms of opLogBase. Those rewrites do not test Take for null, so this count must cover
    // them.
    n += t.code == opNeg ? 2 : t.code == opLogBase ? 3 : 1;
  }
  return n;
}

// Groups are reduced as their ")" arrives, each into one operand, so every token is handled a
// fixed number of times however deep the brackets go.
Status BuildFormulaTree(const std::vector<FmlaToken>& tokens, const FmlaClasses& k,
                        NodeSupply& supply, FmlaNode*& root) {
  std::vector<Item> items, group, scratch;
  std::vector<size_t> opens;
  items.reserve(tokens.size());
  group.reserve(tokens.size());
  scratch.reserve(tokens.size());
  for (const FmlaToken& t : tokens) {
    if (t.code == '(') {
      opens.push_back(items.size());
      items.push_back({nullptr, false});
      continue;
    }
    if (t.code == ')') {
      if (opens.empty()) return kInconsistent;
      size_t open = opens.back();
      opens.pop_back();
      // The + 1 skips the bracket's placeholder, which the resize then drops, so the group's
      // result takes its place.
      group.assign(items.begin() + static_cast<long>(open) + 1, items.end());
      items.resize(open);
      if (!ReduceGroup(group, scratch, k)) return kInconsistent;
      items.push_back(group[0]);
      continue;
    }
    FmlaNode* n = supply.Take();
    if (!n) return kInconsistent;
    n->code = t.code;
    n->value = t.value;
    items.push_back({n, t.code == opOperand || IsLetterCode(t.code)});
  }
  // The test for open brackets must come first, since a leftover placeholder has a null node that
  // the passes would dereference.
  if (!opens.empty() || !ReduceGroup(items, scratch, k)) return kInconsistent;
  root = items[0].node;
  return kOk;
}

}  // namespace tabulo
