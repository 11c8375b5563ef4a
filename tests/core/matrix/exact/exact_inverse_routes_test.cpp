// The inverse alone (what "/" and negative powers use) against the Euclidean reference and the
// inverse with its determinant: the same status and the same normalised integers, whether its
// certificate comes early or the work runs to Hadamard's bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"
#include "core/matrix/exact/exact_reference.h"
#include "exact_fixtures.h"
#include "support/progress_log.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using test::Big;
using test::HilbertMat;
using test::IntMat;
using test::Text;

void ExpectSameInverse(const TMatData& m) {
  SCOPED_TRACE(Text(m));
  TMatData alone = IntMat(1, 1, {42}), withDet, reference;
  TBigInt dn, dd, rn, rd;
  const Status s = ExactInverse(nullptr, m, alone);
  ASSERT_EQ(s, ReferenceInverse(nullptr, m, reference, rn, rd));
  ASSERT_EQ(s, ExactInverse(nullptr, m, withDet, dn, dd));
  if (s != kOk) {
    EXPECT_EQ(Text(alone), "42 / 1");
    return;
  }
  EXPECT_EQ(Text(alone), Text(reference));
  EXPECT_EQ(Text(alone), Text(withDet));
}

enum class Way { kEarly, kAtBound, kSingular };

// The early certificate hands out a scale shorter than the determinant; at the bound the scale
// is the determinant itself.
Way WayOut(const TMatData& m) {
  exact_detail::IntRows w = exact_detail::NumeratorRows(m), x, adj;
  TBigInt scale, det;
  bool singular = false, adjSingular = false;
  EXPECT_EQ(exact_detail::ModularInverse(nullptr, w, m.rows, x, scale, singular), kOk);
  EXPECT_EQ(exact_detail::ModularAdjugate(nullptr, w, m.rows, adj, det, adjSingular), kOk);
  EXPECT_EQ(singular, adjSingular);
  if (singular) return Way::kSingular;
  return BigToString(scale) == BigToString(det) ? Way::kAtBound : Way::kEarly;
}

// m with row i multiplied by f.
TMatData ScaleRow(TMatData m, int32_t i, int64_t f) {
  for (int32_t j = 0; j < m.cols; ++j) BigMul(nullptr, m.num(i, j), m.num(i, j), Big(f));
  return m;
}

TMatData WithDenominator(TMatData m, const TBigInt& den) {
  m.denom() = den;
  return m;
}

// The Cauchy matrix 1 / (x_i + y_j) over the lcm of its denominators: like the Hilbert matrix,
// far better conditioned for exact work than Hadamard's bound suggests.
TMatData Cauchy(const std::vector<int>& x, const std::vector<int>& y) {
  const int32_t n = int32_t(x.size());
  TBigInt l = Big(1), r;
  for (int a : x) {
    for (int b : y) BigLcm(nullptr, l, Big(a + b), l);
  }
  TMatData m = IntMat(n, n, {});
  m.denom() = l;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j)
      BigDivMod(nullptr, l, Big(x[size_t(i)] + y[size_t(j)]), m.num(i, j), r);
  }
  return m;
}

struct RouteCase {
  const char* name;
  TMatData m;
  Way way;
};

std::vector<RouteCase> RouteCases() {
  const TMatData h10 = HilbertMat(10);
  TBigInt seventh, r;
  BigDivMod(nullptr, HilbertMat(11).denom(), Big(7), seventh, r);
  TMatData singular = HilbertMat(9);
  for (int32_t j = 0; j < 9; ++j)
    BigAdd(singular.num(8, j), singular.num(0, j), singular.num(1, j));
  TBigInt longOne;
  BigFromText("1000000000000000000000000000000000000001", longOne);
  TMatData longEntry = IntMat(1, 1, {0}, -3);
  longEntry.num(0, 0) = longOne;
  return {
      {"hilbert", HilbertMat(12), Way::kEarly},
      // The first two primes divide the determinant and are skipped.
      {"first primes divide the determinant", ScaleRow(ScaleRow(h10, 0, 2147483647), 1, 2147483629),
       Way::kEarly},
      {"fractions in the inverse", WithDenominator(HilbertMat(11), seventh), Way::kEarly},
      {"negative denominator", WithDenominator(h10, Big(-6)), Way::kEarly},
      {"cauchy", Cauchy({1, 4, 9, 16, 25, 36, 49}, {2, 3, 5, 7, 11, 13, 17}), Way::kEarly},
      {"random",
       test::IntMat(4, 4, {-97, 12, 55, 3, 8, -61, 70, -44, 19, 23, -88, 91, 5, -2, 37, 64}),
       Way::kAtBound},
      {"long triangular", IntMat(3, 3, {1, 99999999, 99999999, 0, 1, 99999999, 0, 0, 1}, 5),
       Way::kAtBound},
      {"long one by one", longEntry, Way::kAtBound},
      {"small one by one", IntMat(1, 1, {-5}, 3), Way::kAtBound},
      {"singular", singular, Way::kSingular},
      {"zero", IntMat(2, 2, {0, 0, 0, 0}), Way::kSingular},
  };
}

TEST(ExactInverseAlone, EveryWayOutGivesTheReferenceInverse) {
  for (const RouteCase& c : RouteCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WayOut(c.m), c.way);
    ExpectSameInverse(c.m);
  }
  TMatData out = IntMat(1, 1, {42});
  EXPECT_EQ(ExactInverse(nullptr, IntMat(1, 2, {1, 2}), out), kIncompatible);
  EXPECT_EQ(Text(out), "42 / 1");
}

class ExactInverseAloneRandom : public testing::Test {
 protected:
  std::mt19937 gen_{test::TestSeed()};
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

  std::vector<int> Distinct(int n, int range) {
    std::vector<int> all(static_cast<size_t>(range));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), gen_);
    return std::vector<int>(all.begin(), all.begin() + n);
  }
};

// Small and wide entries with denominators, often singular, and Cauchy matrices, whose inverses
// are certified early.
TEST_F(ExactInverseAloneRandom, RandomMatricesGiveTheReferenceInverse) {
  for (int trial = 0; trial < 200; ++trial) {
    const int32_t n = 1 + Below(8);
    const int range = trial % 3 == 0 ? 2 : trial % 3 == 1 ? 100 : 99999999;
    TMatData m = test::RandomIntMat(gen_, n, n, range, 1 + Below(9));
    if (Below(2) == 0) m.denom() = Big(-1 - Below(9));
    if (n > 1 && Below(4) == 0) m = ScaleRow(m, Below(n), 0);
    ExpectSameInverse(m);
  }
  for (int trial = 0; trial < 30; ++trial) {
    const int n = 2 + Below(8);
    TMatData m = Cauchy(Distinct(n, 40), Distinct(n, 40));
    if (Below(2) == 0) m = ScaleRow(m, Below(n), 1 + Below(2147483647));
    ExpectSameInverse(m);
  }
}

// A stop at any question returns kStopped and leaves the output alone; enough questions let the
// work finish.
TEST(ExactInverseAlone, StopsAnywhereLeaveTheOutputAlone) {
  const std::pair<TMatData, Status> cases[] = {{HilbertMat(12), kOk},
                                               {ScaleRow(HilbertMat(6), 5, 0), kDivisionByZero}};
  for (const auto& [m, status] : cases) {
    int polls = 1;
    for (;; ++polls) {
      ASSERT_LT(polls, 5000);
      test::StopAfter stop(polls);
      TMatData out = IntMat(1, 1, {42});
      const Status s = ExactInverse(&stop, m, out);
      if (s != kStopped) {
        EXPECT_EQ(s, status);
        EXPECT_EQ(Text(out) == "42 / 1", status != kOk);
        break;
      }
      EXPECT_EQ(Text(out), "42 / 1");
    }
    EXPECT_GT(polls, 10);
  }
}

// The primes done are shown as the images grow, with and without the determinant, and end at
// all of them: also when the inverse alone is certain before the bound (a Hilbert matrix).
TEST(ExactInverseProgress, ShowsThePrimesDoneUpToAll) {
  std::mt19937 random(7);
  const TMatData matrices[] = {test::RandomIntMat(random, 24, 24, 99999), HilbertMat(12)};
  for (const TMatData& m : matrices) {
    TMatData inverse;
    TBigInt dn, dd;
    test::ProgressLog alone, withDet;
    ASSERT_EQ(ExactInverse(&alone, m, inverse), kOk);
    ASSERT_EQ(ExactInverse(&withDet, m, inverse, dn, dd), kOk);
    EXPECT_TRUE(alone.GrewToTheEnd(2)) << alone.shown.size();
    EXPECT_TRUE(withDet.GrewToTheEnd(10)) << withDet.shown.size();
  }
}

}  // namespace
}  // namespace tabulo
