/*
 * Runs calculator expressions over matrices of exact fractions and checks results digit by digit.
 * A matrix is a row-major list of big-integer numerators followed by one common denominator, so
 * the expected lists end with that denominator. Each test goes through Run, which parses the text,
 * looks up letters in the fixture's map and evaluates the tree in place; the result is then read
 * from the tree's root as a matrix or a scalar.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/matrix/calc/calc_eval.h"
#include "core/matrix/calc/calc_parse.h"

namespace tabulo {
namespace {

// The caller must pass no more than rows * cols numerators, as the loop does not check the count.
// Each entry is its numerator over den.
TMatData Exact(int32_t rows, int32_t cols, std::initializer_list<int32_t> nums, int32_t den = 1) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, rows, cols), kOk);
  size_t i = 0;
  for (int32_t v : nums) BigFromInt(m.integers[i++], v);
  BigFromInt(m.denom(), den);
  return m;
}

// Numerators and the denominator as text, the denominator last.
std::vector<std::string> Texts(const TMatData& m) {
  std::vector<std::string> out;
  for (const TBigInt& x : m.integers) out.push_back(BigToString(x));
  return out;
}

// Answers every question with the stop key, so the first look ends the work.
class StopAlways : public Poller {
 public:
  StopAlways() : Poller(1, std::chrono::nanoseconds(0)) {}
  int PollKey() override { return kStopKey; }
};

class ExactCalc : public testing::Test {
 protected:
  std::map<char, TMatData> letters;
  std::unique_ptr<TCalcNode> tree;
  Poller* poller = nullptr;

  // Parse and evaluation errors come back through the same status. The tree stays in the fixture
  // until the next Run, so results have to be read before that.
  Status Run(const std::string& text) {
    Status s = ParseCalc(text, true, tree);
    if (s != kOk) return s;
    // A null pointer marks an unknown letter and surfaces as kNotFound. Known letters are handed
    // out as pointers into the map, which must not change during the evaluation.
    CalcEnv env{[this](char c) -> const TMatData* {
                  auto it = letters.find(c);
                  return it == letters.end() ? nullptr : &it->second;
                },
                true, poller};
    return EvalCalc(env, *tree);
  }
  std::vector<std::string> Result() const { return Texts(tree->matrix); }
  // Meaningful only when the root holds no matrix.
  std::string Scalar() const {
    return BigToString(tree->numerator) + "/" + BigToString(tree->denominator);
  }

  // The shapes and determinants serve the status cases: A and B multiply but do not add, M has
  // determinant 1 and therefore a whole-number inverse, and S is singular, since 1*4 - 2*2 = 0.
  void SetUp() override {
    letters['A'] = Exact(2, 3, {1, 2, 3, 4, 5, 6});
    letters['B'] = Exact(3, 2, {1, 0, 0, 1, 1, 1});
    letters['M'] = Exact(2, 2, {2, 1, 1, 1});
    letters['D'] = Exact(2, 2, {2, 0, 0, 4});
    letters['S'] = Exact(2, 2, {1, 2, 2, 4});
    letters['H'] = Exact(2, 2, {1, 2, 3, 4}, 2);  // entries 1/2, 1, 3/2, 2
  }
};

struct StatusCase {
  const char* text;
  Status status;
};

class ExactStatus : public ExactCalc, public testing::WithParamInterface<StatusCase> {};

TEST_P(ExactStatus, FirstFailureDecides) {
  EXPECT_EQ(Run(GetParam().text), GetParam().status) << GetParam().text;
}

// A zero scalar divisor gives kCannotCompute, a singular matrix kDivisionByZero. The left operand
// is evaluated first, so X+(1/S) reports the unknown letter and (1/S)+X the division. In B/S the
// shapes fit, which leaves the singular S to decide.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExactStatus,
    testing::Values(StatusCase{"A+B", kIncompatible}, StatusCase{"2+A", kIncompatible},
                    StatusCase{"BB", kIncompatible}, StatusCase{"2^3", kIncompatible},
                    StatusCase{"A^2", kIncompatible}, StatusCase{"A|B", kIncompatible},
                    StatusCase{"2'", kIncompatible}, StatusCase{"M/A", kIncompatible},
                    StatusCase{"A/0", kCannotCompute}, StatusCase{"A/(1/2-1/2)", kCannotCompute},
                    StatusCase{"3/0", kCannotCompute}, StatusCase{"1/S", kDivisionByZero},
                    StatusCase{"B/S", kDivisionByZero}, StatusCase{"S^-1", kDivisionByZero},
                    StatusCase{"M^(1/2)", kIntegerExpected}, StatusCase{"M^123456789", kOutOfRange},
                    StatusCase{"X", kNotFound}, StatusCase{"X+(1/S)", kNotFound},
                    StatusCase{"(1/S)+X", kDivisionByZero}, StatusCase{"1.5A", kIntegerExpected}));

TEST_F(ExactCalc, InversesAreExact) {
  ASSERT_EQ(Run("1/M"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"1", "-1", "-1", "2", "1"}));
  ASSERT_EQ(Run("1/D"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"2", "0", "0", "1", "4"}));
  ASSERT_EQ(Run("1/H"), kOk);
  // The determinant of H is 1/2*2 - 1*3/2 = -1/2, so the inverse is whole and its denominator 1.
  EXPECT_EQ(Result(), (std::vector<std::string>{"-4", "2", "3", "-1", "1"}));
  // s / N scales the inverse without reducing afterwards.
  ASSERT_EQ(Run("2/D"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"4", "0", "0", "2", "4"}));
  ASSERT_EQ(Run("M/M"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"1", "0", "0", "1", "1"}));
}

TEST_F(ExactCalc, PowersAndProducts) {
  ASSERT_EQ(Run("M^0"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"1", "0", "0", "1", "1"}));
  // Power 0 needs no inverse, so even the singular S is accepted.
  ASSERT_EQ(Run("S^0"), kOk);
  ASSERT_EQ(Run("M^-2"), kOk);
  // Kept as text because the next Run replaces the tree; inverting first and squaring afterwards
  // must give the same digits.
  std::vector<std::string> power = Result();
  ASSERT_EQ(Run("(1/M)^2"), kOk);
  EXPECT_EQ(Result(), power);
  ASSERT_EQ(Run("M^3"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"13", "8", "8", "5", "1"}));
  ASSERT_EQ(Run("AB"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"4", "5", "10", "11", "1"}));
  ASSERT_EQ(Run("A/2 - A/3"), kOk);
  // Every entry is scaled by 1/2 - 1/3 = 1/6, so the numerators of A return over 6.
  EXPECT_EQ(Result(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "6"}));
  ASSERT_EQ(Run("-H"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"-1", "-2", "-3", "-4", "2"}));
}

TEST_F(ExactCalc, JoinTransposeAndScalars) {
  ASSERT_EQ(Run("H|M"), kOk);
  EXPECT_EQ(tree->matrix.cols, 4);
  // Both parts need one denominator, so M is widened from 1 to 2 and its first row 2, 1 appears as
  // 4, 2.
  EXPECT_EQ(Result(), (std::vector<std::string>{"1", "2", "4", "2", "3", "4", "2", "2", "2"}));
  ASSERT_EQ(Run("A'"), kOk);
  EXPECT_EQ(Result(), (std::vector<std::string>{"1", "4", "2", "5", "3", "6", "1"}));
  ASSERT_EQ(Run("1/2+1/3"), kOk);
  EXPECT_FALSE(tree->HoldsMatrix());
  EXPECT_EQ(Scalar(), "5/6");
  ASSERT_EQ(Run("(4/6)*(3/2)-5"), kOk);
  // Scalars are reduced, unlike the scaled inverse 2/D: 4/6 * 3/2 is 1, and 1 - 5 is -4 over 1.
  EXPECT_EQ(Scalar(), "-4/1");
}

TEST_F(ExactCalc, StoppedWorkReturnsMinusOneAndNoResult) {
  StopAlways stop;
  poller = &stop;
  EXPECT_EQ(Run("AB"), kStopped);
  // No partly computed product may remain in the root after a stop.
  EXPECT_FALSE(tree->HoldsMatrix());
}

}  // namespace
}  // namespace tabulo
