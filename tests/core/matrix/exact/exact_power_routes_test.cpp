// ExactPower's modular route against repeated ExactProduct: the same normalised integers for
// longer exponents, wider entries and denominators than the squaring test draws.
#include <gtest/gtest.h>

#include <random>

#include "core/matrix/exact/exact.h"
#include "exact_fixtures.h"
#include "support/progress_log.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using test::Big;
using test::RandomIntMat;
using test::Text;

TEST(ExactPowerRoutes, LongPowersEqualRepeatedProducts) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_int_distribution<int> size(1, 6), exponent(1, 40), pick(0, 3);
  for (int trial = 0; trial < 40; ++trial) {
    const int32_t n = size(gen);
    const int k = exponent(gen);
    const int range = pick(gen) == 0 ? 1 : pick(gen) == 1 ? 99999999 : 9;
    const TMatData m = RandomIntMat(gen, n, n, range, pick(gen) == 0 ? 12 : 1);
    TMatData power, expected;
    ASSERT_EQ(ExactPower(nullptr, power, m, Big(k), Big(1)), kOk);
    ASSERT_EQ(ExactIdentity(expected, Big(1), n), kOk);
    for (int i = 0; i < k; ++i) ASSERT_EQ(ExactProduct(nullptr, expected, expected, m), kOk);
    EXPECT_EQ(Text(power), Text(expected)) << "M = " << Text(m) << ", k = " << k;
  }
}

// Matrices whose powers reach the norm bound or come close to it, where a bound taken too low
// would let the remaindering wrap: scalar, rank-one, normal and Jordan blocks, at exponents on
// both sides of the powers of two the bound is refined with.
TEST(ExactPowerRoutes, PowersNearTheirBound) {
  const TMatData cases[] = {
      test::IntMat(3, 3, {9, 0, 0, 0, 9, 0, 0, 0, 9}),
      test::IntMat(3, 3, {-9, -9, -9, -9, -9, -9, -9, -9, -9}),
      test::IntMat(2, 2, {3, -4, 4, 3}),
      test::IntMat(2, 2, {9, 1, 0, 9}, 2),
      test::IntMat(3, 3, {-9, 9, 0, 0, -9, 9, 0, 0, -9}),
      test::IntMat(2, 2, {99999999, 1, -1, 99999999}),
  };
  for (const TMatData& m : cases) {
    TMatData expected;
    ASSERT_EQ(ExactIdentity(expected, Big(1), m.rows), kOk);
    for (int k = 1; k <= 41; ++k) {
      ASSERT_EQ(ExactProduct(nullptr, expected, expected, m), kOk);
      if (k > 3 && k != 7 && k != 8 && k != 9 && k != 16 && k != 17 && k < 40) continue;
      TMatData power;
      ASSERT_EQ(ExactPower(nullptr, power, m, Big(k), Big(1)), kOk);
      EXPECT_EQ(Text(power), Text(expected)) << "M = " << Text(m) << ", k = " << k;
    }
  }
}

// Nilpotent, zero and permutation matrices, whose powers stay small or vanish.
TEST(ExactPowerRoutes, PowersThatStaySmall) {
  const TMatData nilpotent = test::IntMat(3, 3, {0, 5, 7, 0, 0, 3, 0, 0, 0}, 2);
  const TMatData zero = test::IntMat(2, 2, {0, 0, 0, 0}, 5);
  const TMatData swap = test::IntMat(2, 2, {0, 1, 1, 0});
  TMatData out;
  ASSERT_EQ(ExactPower(nullptr, out, nilpotent, Big(2), Big(1)), kOk);
  EXPECT_EQ(Text(out), "0 0 15 0 0 0 0 0 0 / 4");
  ASSERT_EQ(ExactPower(nullptr, out, nilpotent, Big(3), Big(1)), kOk);
  EXPECT_EQ(Text(out), "0 0 0 0 0 0 0 0 0 / 1");
  ASSERT_EQ(ExactPower(nullptr, out, zero, Big(7), Big(1)), kOk);
  EXPECT_EQ(Text(out), "0 0 0 0 / 1");
  ASSERT_EQ(ExactPower(nullptr, out, swap, Big(12345677), Big(1)), kOk);
  EXPECT_EQ(Text(out), "0 1 1 0 / 1");
}

// A long power shows its primes done as the route goes, up to all of them.
TEST(ExactPowerRoutes, ShowsThePrimesDoneUpToAll) {
  std::mt19937 gen(11);
  const TMatData m = RandomIntMat(gen, 8, 8, 999);
  TMatData power;
  test::ProgressLog log;
  ASSERT_EQ(ExactPower(&log, power, m, Big(40), Big(1)), kOk);
  EXPECT_TRUE(log.GrewToTheEnd(10)) << log.shown.size();
}

}  // namespace
}  // namespace tabulo
