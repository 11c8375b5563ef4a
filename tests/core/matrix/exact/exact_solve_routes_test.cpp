// ExactSolve's modular route against the row reduction that defines its results: the same
// status, rank, x and kernel, integer for integer, on regular, singular and rectangular systems.
#include <gtest/gtest.h>

#include <random>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_reference.h"
#include "exact_fixtures.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using test::RandomIntMat;
using test::Text;

void ExpectSameSolution(const TMatData& m, const TMatData& b) {
  TMatData x1, k1, x2, k2;
  int32_t rank1 = -1, rank2 = -1;
  SCOPED_TRACE(Text(m) + " | " + Text(b));
  Status s1 = ExactSolve(nullptr, m, b, x1, k1, rank1);
  ASSERT_EQ(s1, ReferenceSolve(nullptr, m, b, x2, k2, rank2));
  if (s1 != kOk) return;
  EXPECT_EQ(rank1, rank2);
  EXPECT_EQ(Text(x1), Text(x2));
  EXPECT_EQ(k1.rows, k2.rows);
  EXPECT_EQ(k1.cols, k2.cols);
  if (!k2.integers.empty()) {
    EXPECT_EQ(Text(k1), Text(k2));
  }
}

class ExactSolveRoutes : public testing::Test {
 protected:
  std::mt19937 gen_{test::TestSeed()};
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
};

// Denominators on both sides, small entries (many zeros and singular matrices) and wide ones.
TEST_F(ExactSolveRoutes, RandomSystemsGiveTheSameIntegers) {
  for (int trial = 0; trial < 300; ++trial) {
    const int32_t n = 1 + Below(9);
    const int32_t cols = trial % 10 == 0 ? 1 + Below(9) : n;
    const int range = trial % 3 == 0 ? 2 : trial % 3 == 1 ? 100 : 99999999;
    ExpectSameSolution(RandomIntMat(gen_, n, cols, range, 1 + Below(6)),
                       RandomIntMat(gen_, n, 1, range, 1 + Below(6)));
  }
}

// A zero last unknown leaves that unknown's unreduced fraction to the elimination; a zero right
// side makes every unknown zero; a singular matrix has a kernel.
TEST(ExactSolveRoutesFixed, ZerosAndSingularMatrices) {
  const TMatData m = test::IntMat(3, 3, {2, 4, 1, 6, 3, 5, 1, 1, 7}, 3);
  ExpectSameSolution(m, test::IntMat(3, 1, {1, 0, 0}));
  ExpectSameSolution(m, test::IntMat(3, 1, {2, 6, 1}));
  ExpectSameSolution(m, test::IntMat(3, 1, {0, 0, 0}));
  ExpectSameSolution(test::IntMat(3, 3, {1, 2, 3, 2, 4, 6, 1, 0, 1}),
                     test::IntMat(3, 1, {1, 2, 5}));
  ExpectSameSolution(test::IntMat(2, 2, {0, 3, 5, 0}, 7), test::IntMat(2, 1, {4, 6}, 9));
}

}  // namespace
}  // namespace tabulo
