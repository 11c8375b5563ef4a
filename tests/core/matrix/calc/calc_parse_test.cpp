/*
 * Checks how calculation texts become trees and which status a bad text gets. Small trees are
 * compared as text through TreeText, which shows grouping, folded signs and implicit products.
 * TreeText recurses, so the large trees are only measured, with the loop in Depth. Each deep case
 * repeats one construct, such as groups, signs, sums or powers, so that its depth can be worked
 * out by hand.
 */
#include "core/matrix/calc/calc_parse.h"

#include <gtest/gtest.h>

#include <string>

#include "calc_test_util.h"

namespace tabulo {
namespace {

using test::TreeText;

struct ShapeCase {
  const char* text;
  const char* tree;
};

class ParseShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(ParseShape, GivesTree) {
  std::unique_ptr<TCalcNode> tree;
  ASSERT_EQ(ParseCalc(GetParam().text, false, tree), kOk) << GetParam().text;
  EXPECT_EQ(TreeText(tree.get()), GetParam().tree) << GetParam().text;
}

// A sign before a number is folded in only when no power follows: -3 is one number, but -2^2 is
// -1*(2^2), that is -4 and not 4. Powers group from the right, so two superscript twos give
// A^(2^2). An implicit product ranks with "/" and goes left to right, hence (1/2)*A for 1/2A. A
// second point ends the value but not the run of characters, so 1.2.3 is 1.2 with no product by
// .3.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseShape,
    testing::Values(
        // Blanks and case do not matter; blanks are gone before implicit products are found.
        ShapeCase{"a + b", "(A+B)"}, ShapeCase{"A+B", "(A+B)"}, ShapeCase{"A B", "(A*B)"},
        ShapeCase{"[A+B]{C}", "((A+B)*C)"}, ShapeCase{"{a}", "A"},
        // Signs: folded into numbers, otherwise a product by -1.
        ShapeCase{"-A", "(-1*A)"}, ShapeCase{"-3", "-3"}, ShapeCase{"2--3", "(2--3)"},
        ShapeCase{"--3", "3"}, ShapeCase{"-(-A)", "(-1*(-1*A))"}, ShapeCase{"A^-1", "(A^-1)"},
        ShapeCase{"\x92"
                  "A",
                  "(-1*A)"},
        ShapeCase{"A-B-C", "((A-B)-C)"}, ShapeCase{"(A)-B", "(A-B)"}, ShapeCase{"A'-B", "(T(A)-B)"},
        // The superscript two.
        ShapeCase{"A\xfd", "(A^2)"}, ShapeCase{"A\xfd\xfd", "(A^(2^2))"},
        // Primes bind tightest and take a single token or a whole group.
        ShapeCase{"MN'", "(M*T(N))"}, ShapeCase{"(MN)'", "T((M*N))"}, ShapeCase{"(A')'", "T(T(A))"},
        ShapeCase{"A'B", "(T(A)*B)"}, ShapeCase{"A^B'", "(A^T(B))"}, ShapeCase{"2'", "T(2)"},
        ShapeCase{"(M-3W)X'", "((M-(3*W))*T(X))"},
        // Precedence and grouping.
        ShapeCase{"2^3^2", "(2^(3^2))"}, ShapeCase{"-A^2", "(-1*(A^2))"},
        ShapeCase{"-2^2", "(-1*(2^2))"}, ShapeCase{"1/2A", "((1/2)*A)"},
        ShapeCase{"P+Q|R", "((P+Q)|R)"}, ShapeCase{"A|B|C", "((A|B)|C)"},
        ShapeCase{"A+B*C", "(A+(B*C))"}, ShapeCase{"A*B^2", "(A*(B^2))"},
        // Implicit products.
        ShapeCase{"3W", "(3*W)"}, ShapeCase{"2(A+B)", "(2*(A+B))"}, ShapeCase{"(A)(B)", "(A*B)"},
        ShapeCase{"A2", "(A*2)"},
        ShapeCase{"A\x92"
                  "B",
                  "(A*(-1*B))"},
        // Numbers: runs of digits and points, no exponent part.
        ShapeCase{"1.2.3", "1.2"}, ShapeCase{".", "0"}, ShapeCase{"2E3", "((2*E)*3)"},
        ShapeCase{"0.25", "0.25"}));

struct ErrorCase {
  const char* text;
  bool integer;
  Status status;
};

class ParseError : public testing::TestWithParam<ErrorCase> {};

TEST_P(ParseError, GivesStatusAndNoTree) {
  // The tree starts out filled, so the null check below shows that a failed parse clears it.
  std::unique_ptr<TCalcNode> tree = std::make_unique<TCalcNode>('A');
  EXPECT_EQ(ParseCalc(GetParam().text, GetParam().integer, tree), GetParam().status)
      << GetParam().text;
  EXPECT_EQ(tree, nullptr);
}

// The text )A( has as many opening as closing parentheses and still fails, so their order counts
// as well as their number. A prime at the very start gives kNotUnderstood, but one just inside a
// group gives kInconsistent.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseError,
    testing::Values(
        ErrorCase{"", false, kNothingToDo}, ErrorCase{"   ", false, kNothingToDo},
        ErrorCase{"A(", false, kMatrixNotFound}, ErrorCase{")A(", false, kMatrixNotFound},
        ErrorCase{"(A))", false, kMatrixNotFound}, ErrorCase{"A+", false, kInconsistent},
        ErrorCase{"+A", false, kInconsistent}, ErrorCase{"()", false, kInconsistent},
        ErrorCase{"-", false, kInconsistent}, ErrorCase{"A|", false, kInconsistent},
        ErrorCase{"A''", false, kInconsistent}, ErrorCase{"(')", false, kInconsistent},
        ErrorCase{"A*/B", false, kInconsistent}, ErrorCase{"'A", false, kNotUnderstood},
        ErrorCase{"A$B", false, kNotUnderstood}, ErrorCase{"A\tB", false, kNotUnderstood},
        // The first offending character decides, before parentheses are counted.
        ErrorCase{"(A$", false, kNotUnderstood}, ErrorCase{"1.5", true, kIntegerExpected},
        ErrorCase{"A$.5", true, kNotUnderstood}, ErrorCase{"A.$", true, kIntegerExpected},
        ErrorCase{"(1.5", true, kIntegerExpected}));

TEST(ParseCalc, IntegerModeNumbersAreExact) {
  std::unique_ptr<TCalcNode> tree;
  // Thirty digits do not fit 64 bits, so the number has to be read straight into a big integer.
  ASSERT_EQ(ParseCalc("123456789012345678901234567890-A", true, tree), kOk);
  EXPECT_EQ(TreeText(tree.get(), true), "(123456789012345678901234567890-A)");
  ASSERT_EQ(ParseCalc("-A + -7", true, tree), kOk);
  // The first sign stands before a letter and becomes a product by -1; the second is folded into
  // the 7.
  EXPECT_EQ(TreeText(tree.get(), true), "((-1*A)+-7)");
  EXPECT_TRUE(BigIsUnit(tree->right->denominator));
}

// Depth of a tree without recursion.
size_t Depth(const TCalcNode* root) {
  // Each node waits with its own depth, the root counting as 1, so an empty child adds nothing.
  std::vector<std::pair<const TCalcNode*, size_t>> stack{{root, 1}};
  size_t depth = 0;
  while (!stack.empty()) {
    // The pair is copied out, as a reference would dangle after pop_back.
    auto [n, d] = stack.back();
    stack.pop_back();
    depth = std::max(depth, d);
    if (n->left) stack.push_back({n->left.get(), d + 1});
    if (n->right) stack.push_back({n->right.get(), d + 1});
  }
  return depth;
}

TEST(ParseCalc, DeepTextsNeedNoDeepStack) {
  std::unique_ptr<TCalcNode> tree;
  std::string nested = std::string(10000, '(') + "A" + std::string(10000, ')');
  ASSERT_EQ(ParseCalc(nested, false, tree), kOk);
  // Parentheses leave no nodes behind, so the tree is one letter and the recursive TreeText can be
  // used.
  EXPECT_EQ(TreeText(tree.get()), "A");

  std::string signs;
  for (int i = 0; i < 10000; ++i) signs += "-(";
  signs += "A" + std::string(10000, ')');
  ASSERT_EQ(ParseCalc(signs, false, tree), kOk);
  // Each "-(" adds one product by -1, and the letter A is the last level.
  EXPECT_EQ(Depth(tree.get()), 10001u);

  std::string chain = "1";
  for (int i = 0; i < 50000; ++i) chain += "+1";
  ASSERT_EQ(ParseCalc(chain, false, tree), kOk);
  EXPECT_EQ(Depth(tree.get()), 50001u);

  std::string powers = "A";
  for (int i = 0; i < 50000; ++i) powers += "^A'";
  ASSERT_EQ(ParseCalc(powers, false, tree), kOk);
  // Powers nest to the right, giving 50000 levels; the last exponent is A', which adds two more,
  // the transpose and its letter.
  EXPECT_EQ(Depth(tree.get()), 50002u);
  tree.reset();  // freeing is iterative too
}

}  // namespace
}  // namespace tabulo
