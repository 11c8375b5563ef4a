#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/formula_engine.h"
#include "formula_support.h"

namespace tabulo {
namespace {

using test::RunFormula;
using test::TreeText;

// The text is built before the tree is released, as TreeText walks the live nodes.
std::string Simplified(FormulaEngine& e, const char* text) {
  if (e.ParseFormula(text) != kOk) return "parse failed";
  std::string s = TreeText(e.Root());
  e.FreeFormulaTree(e.Root());
  return s;
}

TEST(ProbeAndSimplify, RulesInRealMode) {
  // Numbers in the trees are function codes, such as 138 for LN and 158 for POWER, whose exponent
  // comes first. RAND must stay a node, since folding it would freeze one draw. Rules build on
  // each other: sin(pi/2) folds to 1, and 1*x then leaves X.
  struct Case {
    const char* text;
    const char* tree;
  } cases[] = {
      {"2*3+x", "+(6,X)"},
      {"1*x", "X"},
      {"0+x", "X"},
      {"x*1", "X"},
      {"x/1", "X"},
      {"x-0", "X"},
      {"x+0", "X"},
      {"x*0", "0"},
      {"0*ln(x)", "0"},
      {"x^2", "158(2,X)"},
      {"x^-1", "158(-1,X)"},
      {"x^0.5", "^(X,0.5)"},
      {"x^0", "1"},
      {"1^x", "1"},
      {"0^0", "1"},
      {"-x", "*(-1,X)"},
      {"-(-x)", "*(-1,*(-1,X))"},
      {"1/sin(x)", "144(X)"},
      {"2/cosh(x)", "*(2,155(X))"},
      {"x/sec(x)", "*(X,130(X))"},
      {"sin(pi/2)*x", "X"},
      {"rand(1)", "163(1)"},
      {"2*rand(1)", "*(2,163(1))"},
      {"iter(2,2*3)", "151(2,*(2,3))"},
      {"sum(k,k,1,2+3)", "161(220(K,K),221(1,+(2,3)))"},
      {"sum(2*3,k,1,2)", "161(220(6,K),221(1,2))"},
      {"joinx(2*3|0,1)", "180(*(2,3),0,1)"},
      {"log(2,x)", "/(138(X),0.6931471806)"},
      {"ln(x-x)", "138(-(X,X))"},  // no trial succeeds: left as built
  };
  FormulaEngine e;
  for (const Case& c : cases) EXPECT_EQ(Simplified(e, c.text), c.tree) << c.text;
}

// A folded reciprocal keeps its value: 1/sin(2) is not sin(2).
TEST(ProbeAndSimplify, FoldedReciprocalsKeepTheirValue) {
  FormulaEngine e;
  e.Variable('X') = {2, 0};
  struct Case {
    const char* text;
    long double expected;
  } cases[] = {
      {"1/sin(2)", 1 / std::sin(2.0L)},
      {"x/cos(1)", 2 / std::cos(1.0L)},
      {"3/tan(1)", 3 / std::tan(1.0L)},
      {"1/csch(1)", std::sinh(1.0L)},
  };
  for (const Case& c : cases) {
    auto r = RunFormula(e, c.text);
    ASSERT_TRUE(r.ok) << c.text;
    EXPECT_NEAR(double(r.value.re), double(c.expected), 1e-15) << c.text;
  }
}

TEST(ProbeAndSimplify, TrialsLeaveTheVariablesAlone) {
  FormulaEngine e;
  // Three different values, so that a mix-up between variables would show as well as a lost one.
  e.Variable('X') = {1, 0};
  e.Variable('Y') = {2, 0};
  e.Variable('Z') = {3, 0};
  ASSERT_EQ(e.ParseFormula("x+y+z"), kOk);
  EXPECT_EQ(e.Variable('X').re, 1);
  EXPECT_EQ(e.Variable('Y').re, 2);
  EXPECT_EQ(e.Variable('Z').re, 3);
  EXPECT_TRUE(e.EvaluateNode(e.Root()));
  EXPECT_EQ(e.Root()->value.re, 6);
}

TEST(ProbeAndSimplify, FormulaWhoseTrialsFailIsKept) {
  FormulaEngine e;
  // x-x is 0 for every X, so the logarithm fails on evaluation, while the parse itself still
  // succeeds.
  auto r = RunFormula(e, "ln(x-x)");
  EXPECT_EQ(r.status, kOk);
  EXPECT_FALSE(r.ok);
}

TEST(ProbeAndSimplify, IBecomesTheImaginaryUnitInComplexMode) {
  FormulaEngine e;
  e.SetComplexMode(true);
  e.Variable('I') = {3, 0};
  e.Variable('J') = {2, 0};
  auto r = RunFormula(e, "i+j");
  EXPECT_EQ(r.value, (TCplx{2, 1}));
  EXPECT_EQ(Simplified(e, "i*10+j"), "+(0+10i,J)");
  EXPECT_EQ(Simplified(e, "i"), "0+1i");
  // In real mode I stays a variable.
  e.SetComplexMode(false);
  // Set again so that the result does not depend on what the complex-mode runs left in I.
  e.Variable('I') = {3, 0};
  EXPECT_EQ(RunFormula(e, "i+j").value, (TCplx{5, 0}));
}

// A SUM index named I is still written to its variable, while the body's I is the unit.
TEST(ProbeAndSimplify, SumIndexNamedIStaysALetter) {
  FormulaEngine e;
  e.SetComplexMode(true);
  auto r = RunFormula(e, "sum(i,i,1,3)");
  ASSERT_TRUE(r.ok);
  // The body adds the unit three times, giving 3i, while the index leaves its last value, 3, in
  // the variable.
  EXPECT_EQ(r.value, (TCplx{0, 3}));
  EXPECT_EQ(e.Variable('I').re, 3);
}

}  // namespace
}  // namespace tabulo
