/*
 * Drives calculation texts through parsing and evaluation over a few lettered matrices and checks
 * the status, size or entries that come out. Run is the one road in: it parses into the fixture's
 * tree and, if that succeeds, evaluates the same tree, so the answer ends up in the root node as a
 * matrix or a scalar value. The next Run replaces that tree, so a result needed later must be
 * copied first. Letters are looked up during evaluation, so a test may add its own to the map
 * before calling Run.
 */
#include "core/matrix/calc/calc_eval.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/matrix/calc/calc_parse.h"
#include "core/matrix/real/mat_ops.h"

namespace tabulo {
namespace {

// Entries are filled row by row, real and imaginary parts from separate lists. A list may be
// shorter than rows x cols, and the rest keeps what MakeMatrix put there; it must not be longer,
// as the loops do not check the size.
TMatData Make(MatKind kind, int32_t rows, int32_t cols, std::initializer_list<Real> re,
              std::initializer_list<Real> im = {}) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, kind, rows, cols), kOk);
  size_t i = 0;
  for (Real x : re) m.entries[i++].re = x;
  i = 0;
  for (Real y : im) m.entries[i++].im = y;
  return m;
}

// A workspace of one mode as a plain map, and the parse-then-evaluate road of a calculation.
class Calc : public testing::Test {
 protected:
  std::map<char, TMatData> letters;
  std::unique_ptr<TCalcNode> tree;

  Status Run(const std::string& text) {
    Status s = ParseCalc(text, false, tree);
    if (s != kOk) return s;
    // The pointers lead into the map itself, so the evaluator works on the fixture's matrices;
    // null for a missing letter comes back as kNotFound.
    CalcEnv env{[this](char c) -> const TMatData* {
                  auto it = letters.find(c);
                  return it == letters.end() ? nullptr : &it->second;
                },
                false, nullptr};
    return EvalCalc(env, *tree);
  }
  const TMatData& Result() const { return tree->matrix; }

  // A is 2 x 3 and B is 3 x 2, so AB and BA exist but A+B does not. M is symmetric with
  // determinant 1, so its inverse has whole entries and can be compared exactly.
  void SetUp() override {
    letters['A'] = Make(mkReal, 2, 3, {1, 2, 3, 4, 5, 6});
    letters['B'] = Make(mkReal, 3, 2, {1, 0, 0, 1, 1, 1});
    letters['M'] = Make(mkReal, 2, 2, {2, 1, 1, 1});
    letters['S'] = Make(mkReal, 2, 2, {1, 2, 2, 4});  // singular
  }
};

struct StatusCase {
  const char* text;
  Status status;
};

class CalcStatus : public Calc, public testing::WithParamInterface<StatusCase> {};

TEST_P(CalcStatus, FirstFailureDecides) {
  EXPECT_EQ(Run(GetParam().text), GetParam().status) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CalcStatus,
    testing::Values(StatusCase{"A+B", kIncompatible}, StatusCase{"2+A", kIncompatible},
                    StatusCase{"A-2", kIncompatible}, StatusCase{"BB", kIncompatible},
                    StatusCase{"2^3", kIncompatible}, StatusCase{"A^2", kIncompatible},
                    StatusCase{"M^M", kIncompatible}, StatusCase{"2|A", kIncompatible},
                    StatusCase{"A|B", kIncompatible}, StatusCase{"2'", kIncompatible},
                    StatusCase{"1/A", kIncompatible}, StatusCase{"M/A", kIncompatible},
                    StatusCase{"A/0", kCannotCompute}, StatusCase{"A/(1-1)", kCannotCompute},
                    StatusCase{"2/0", kCannotCompute}, StatusCase{"1/S", kDivisionByZero},
                    StatusCase{"A'/S", kDivisionByZero}, StatusCase{"S^-1", kDivisionByZero},
                    StatusCase{"M^1.5", kIntegerExpected}, StatusCase{"X", kNotFound},
                    StatusCase{"I", kNotFound}, StatusCase{"M^50", errRange},
                    // Operands first, left before right: the first failure met is the one reported.
                    StatusCase{"X+(A+B)", kNotFound}, StatusCase{"(A+B)+X", kIncompatible},
                    StatusCase{"(1/S)+X", kDivisionByZero}, StatusCase{"A/S", kIncompatible},
                    StatusCase{"A+", kInconsistent}));

TEST_F(Calc, SizesOfResults) {
  struct Case {
    const char* text;
    int32_t rows, cols;
  };
  // A quotient has the size of a product with the inverse: 3 x 2 by 2 x 2 makes A'/M 3 x 2. S^0
  // succeeds although S has no inverse.
  for (Case c : {Case{"AB", 2, 2}, Case{"BA", 3, 3}, Case{"A|A", 2, 6}, Case{"A'+B", 3, 2},
                 Case{"2A", 2, 3}, Case{"A2", 2, 3}, Case{"A/2", 2, 3}, Case{"M^0", 2, 2},
                 Case{"S^0", 2, 2}, Case{"2/M", 2, 2}, Case{"A'/M", 3, 2}}) {
    ASSERT_EQ(Run(c.text), kOk) << c.text;
    EXPECT_EQ(Result().rows, c.rows) << c.text;
    EXPECT_EQ(Result().cols, c.cols) << c.text;
  }
}

TEST_F(Calc, ValuesInRealMode) {
  ASSERT_EQ(Run("AB"), kOk);
  EXPECT_EQ(Result().entries, Make(mkReal, 2, 2, {4, 5, 10, 11}).entries);
  // M equals its transpose, so M-3M' is -2M. The first entry is -(2*1 + 1*4) = -6.
  ASSERT_EQ(Run("(M-3M')A/2"), kOk);  // (-2M)A/2 = -MA
  EXPECT_EQ(Result().entries, Make(mkReal, 2, 3, {-6, -9, -12, -5, -7, -9}).entries);
  ASSERT_EQ(Run("1/M"), kOk);
  EXPECT_EQ(Result().entries, Make(mkReal, 2, 2, {1, -1, -1, 2}).entries);
  ASSERT_EQ(Run("M^-2"), kOk);
  // A copy, because the next Run replaces the tree that Result refers to.
  TMatData squared = Result();
  ASSERT_EQ(Run("(1/M)^2"), kOk);
  EXPECT_EQ(Result().entries, squared.entries);
  ASSERT_EQ(Run("S^0"), kOk);
  EXPECT_EQ(Result().entries, Make(mkReal, 2, 2, {1, 0, 0, 1}).entries);
  ASSERT_EQ(Run("6/M - 6M^-1"), kOk);
  EXPECT_EQ(Result().entries, Make(mkReal, 2, 2, {0, 0, 0, 0}).entries);
  // Joined first, M|M would be 2 x 4 and could not be added to the 2 x 2 M.
  ASSERT_EQ(Run("M+M|M"), kOk);  // the join comes last
  EXPECT_EQ(Result().entries, Make(mkReal, 2, 4, {4, 2, 2, 1, 2, 2, 1, 1}).entries);
}

TEST_F(Calc, ScalarResultsStayScalars) {
  ASSERT_EQ(Run("3"), kOk);
  EXPECT_FALSE(tree->HoldsMatrix());
  EXPECT_EQ(tree->value, (TCplx{3, 0}));
  ASSERT_EQ(Run("(1+2)*4/8-1"), kOk);
  EXPECT_EQ(tree->value, (TCplx{0.5L, 0}));
}

TEST_F(Calc, ComplexMode) {
  letters['C'] = Make(mkComplex, 1, 2, {1, 0}, {1, 2});
  letters['D'] = Make(mkComplex, 2, 1, {1, 3}, {-1, 0});
  ASSERT_EQ(Run("CD"), kOk);
  EXPECT_EQ(Result().kind, mkComplex);
  // (1+i)(1-i) + 2i*3 = 2 + 6i.
  EXPECT_EQ(Result().entries, Make(mkComplex, 1, 1, {2}, {6}).entries);
  ASSERT_EQ(Run("C'|D"), kOk);
  // The transpose does not conjugate: the first column is still 1+i and 2i.
  EXPECT_EQ(Result().entries, Make(mkComplex, 2, 2, {1, 1, 0, 3}, {1, -1, 2, 0}).entries);
}

TEST_F(Calc, LettersOfAnotherModeAreNotFound) {
  TMatData exact;
  ASSERT_EQ(MakeMatrix(exact, mkInteger, 1, 1), kOk);
  letters['E'] = exact;
  // The lookup does find E, but its kind is mkInteger, so it counts as missing here.
  EXPECT_EQ(Run("E"), kNotFound);
}

TEST_F(Calc, ALetterAloneIsACopy) {
  ASSERT_EQ(Run("M"), kOk);
  EXPECT_EQ(Result().entries, letters['M'].entries);
  EXPECT_NE(Result().entries.data(), letters['M'].entries.data());
}

TEST_F(Calc, ProductSizesUse64Bits) {
  letters['U'] = Make(mkReal, 1000, 1, {});
  letters['V'] = Make(mkReal, 1, 1000, {});
  letters['U'].entries[999].re = 2;
  letters['V'].entries[999].re = 3;
  ASSERT_EQ(Run("UV"), kOk);
  EXPECT_EQ(Result().count(), 1000000);
  EXPECT_EQ(Result().at(999, 999).re, 6);
}

TEST_F(Calc, DeepTreesEvaluateWithoutDeepStack) {
  std::string chain = "1";
  for (int i = 0; i < 50000; ++i) chain += "+1";
  ASSERT_EQ(Run(chain), kOk);
  EXPECT_EQ(tree->value.re, 50001);

  std::string nested;
  // An even number of signs cancels out, so the result must be M itself.
  for (int i = 0; i < 10000; ++i) nested += "-(";
  nested += "M" + std::string(10000, ')');
  ASSERT_EQ(Run(nested), kOk);
  EXPECT_EQ(Result().entries, letters['M'].entries);

  std::string sums = "M";
  for (int i = 0; i < 50000; ++i) sums += "+M";
  ASSERT_EQ(Run(sums), kOk);
  // The text holds 50001 copies of M, whose first entry is 2.
  EXPECT_EQ(Result().at(0, 0).re, 100002);
}

}  // namespace
}  // namespace tabulo
