/*
 * Checks the calculation tree's node and its post-order walk: the starting values of a node, the
 * order of visits, the early stop, and that very deep trees can be walked, evaluated and freed.
 * The deep tree is built bottom up in a loop, so building it needs no deep stack either.
 */
#include "core/matrix/calc/calc_node.h"

#include <gtest/gtest.h>

#include "core/matrix/calc/calc_scalar.h"

namespace tabulo {
namespace {

// A chain of 300 000 "+" nodes, deeper than any recursion the stack could hold, leaning left
// and right in turn; each "+" has the number 1 as its other operand.
std::unique_ptr<TCalcNode> DeepChain(int depth) {
  // The single leaf is worth 1 and each round adds 1, so the whole tree is worth depth + 1.
  auto root = std::make_unique<TCalcNode>(kCalcNumber);
  root->value = CplxOne;
  for (int i = 0; i < depth; ++i) {
    auto plus = std::make_unique<TCalcNode>('+');
    auto one = std::make_unique<TCalcNode>(kCalcNumber);
    one->value = CplxOne;
    if (i % 2) {
      plus->left = std::move(root);
      plus->right = std::move(one);
    } else {
      plus->left = std::move(one);
      plus->right = std::move(root);
    }
    root = std::move(plus);
  }
  return root;
}

TEST(TCalcNode, MadeAsZeroOverOne) {
  TCalcNode n('A');
  EXPECT_EQ(n.type, 'A');
  EXPECT_TRUE(BigIsZero(n.numerator));
  EXPECT_TRUE(BigIsUnit(n.denominator));
  EXPECT_FALSE(n.HoldsMatrix());
}

TEST(TCalcNode, VeryDeepTreeIsVisitedAndFreedWithoutRecursion) {
  std::unique_ptr<TCalcNode> tree = DeepChain(300000);
  int64_t visited = 0;
  VisitPostOrder(*tree, [&visited](TCalcNode&) { return ++visited, kOk; });
  // 300000 operators, each with its own leaf, plus the first leaf: 2 * 300000 + 1.
  EXPECT_EQ(visited, 600001);
  ASSERT_TRUE(EvalScalarTree(CplxZero, *tree));
  EXPECT_EQ(tree->value.re, 300001);
  tree.reset();
}

TEST(VisitPostOrder, OperandsFirstLeftBeforeRightAndStopsAtFirstAnswer) {
  TCalcNode root('+');
  root.left = std::make_unique<TCalcNode>('A');
  root.right = std::make_unique<TCalcNode>('*');
  root.right->left = std::make_unique<TCalcNode>('B');
  root.right->right = std::make_unique<TCalcNode>('C');
  std::string order;
  EXPECT_EQ(VisitPostOrder(root, [&order](TCalcNode& n) { return order += char(n.type), kOk; }),
            kOk);
  EXPECT_EQ(order, "ABC*+");
  order.clear();
  // The letter is appended before the status is returned, so B, where the walk stops, is still in
  // the text, while C, * and + are never reached.
  EXPECT_EQ(VisitPostOrder(root,
                           [&order](TCalcNode& n) {
                             order += char(n.type);
                             return n.type == 'B' ? kInconsistent : kOk;
                           }),
            kInconsistent);
  EXPECT_EQ(order, "AB");
}

}  // namespace
}  // namespace tabulo
