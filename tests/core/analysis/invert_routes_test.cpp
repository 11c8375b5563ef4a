// InvertMatrix's packed route for real matrices against the JordanStep route that defines its
// results: the same status and every number the same, zeros up to their sign.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/analysis/elimination.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using Entries = std::vector<TCplx>;

bool Same(Real x, Real y) {
  return x == y || (std::isnan(x) && std::isnan(y));
}

bool Same(TCplx x, TCplx y) {
  return Same(x.re, y.re) && Same(x.im, y.im);
}

void ExpectBothRoutesAgree(const Entries& a, int n, const char* what) {
  Entries fast(size_t(n) * n), slow(size_t(n) * n);
  TCplx detFast, detSlow;
  Status sFast = InvertMatrix(a.data(), n, fast.data(), detFast);
  Status sSlow = InvertByJordanSteps(a.data(), n, slow.data(), detSlow);
  ASSERT_EQ(sFast, sSlow) << what << " of order " << n;
  EXPECT_TRUE(Same(detFast, detSlow))
      << what << ": det " << double(detFast.re) << " against " << double(detSlow.re);
  if (sFast != kOk) return;
  for (size_t i = 0; i < fast.size(); ++i) {
    ASSERT_TRUE(Same(fast[i], slow[i])) << what << " of order " << n << ", entry " << i << ": "
                                        << double(fast[i].re) << " against " << double(slow[i].re);
  }
}

class InvertRoutes : public testing::Test {
 protected:
  std::mt19937 gen_{test::TestSeed()};

  // Dense reals; with `small` set, small integers with many zeros, so that pivots vanish, rows
  // swap and differences cancel exactly.
  Entries Draw(int n, bool small) {
    std::uniform_real_distribution<double> d(-1, 1);
    std::uniform_int_distribution<int> s(-2, 2);
    Entries e(size_t(n) * n);
    for (TCplx& z : e) z = {small ? Real(s(gen_) * s(gen_)) : Real(d(gen_)), 0};
    return e;
  }
};

TEST_F(InvertRoutes, RandomRealMatricesGiveTheSameNumbers) {
  for (int trial = 0; trial < 40; ++trial) {
    const int n = kPairedInverseOrder + trial % 20;
    ExpectBothRoutesAgree(Draw(n, false), n, "dense");
    ExpectBothRoutesAgree(Draw(n, true), n, "sparse integers");
  }
  ExpectBothRoutesAgree(Draw(150, false), 150, "dense");
}

// Entries that send the packed route past the exponent range or the paired one past the
// doubles' (at the start or on the way), a zero leading pivot, a singular
// matrix, a complex matrix and a real one whose imaginary parts are negative zeros.
// Below the paired route's order the grid shows exactly the defined results, zeros' signs too.
TEST_F(InvertRoutes, TeachingSizesKeepTheSignOfZeros) {
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + trial % 8;
    Entries a = Draw(n, true), fast(size_t(n) * n), slow(size_t(n) * n);
    TCplx detFast, detSlow;
    ASSERT_EQ(InvertMatrix(a.data(), n, fast.data(), detFast),
              InvertByJordanSteps(a.data(), n, slow.data(), detSlow));
    for (size_t i = 0; i < fast.size(); ++i)
      ASSERT_EQ(std::signbit(fast[i].re), std::signbit(slow[i].re)) << "order " << n;
  }
}

TEST_F(InvertRoutes, EdgeMatricesGiveTheSameNumbers) {
  const Real big = 1e3000L;
  ExpectBothRoutesAgree({{big, 0}, {1, 0}, {2, 0}, {big, 0}}, 2, "overflowing");
  ExpectBothRoutesAgree({{1e-200L, 0}, {1e200L, 0}, {1, 0}, {1, 0}}, 2, "past the doubles");
  ExpectBothRoutesAgree({{1e200L, 0}, {1e-200L, 0}, {1, 0}, {1, 0}}, 2, "below the doubles");
  ExpectBothRoutesAgree(
      {{1e-200L, 0}, {1e200L, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {2, 0}, {3, 0}, {5, 0}}, 3,
      "past the doubles in a double step");
  ExpectBothRoutesAgree({{0, 0}, {1, 0}, {1, 0}, {0, 0}}, 2, "swap");
  ExpectBothRoutesAgree({{1, 0}, {2, 0}, {2, 0}, {4, 0}}, 2, "singular");
  ExpectBothRoutesAgree({{1, 1}, {2, 0}, {0, -1}, {4, 0}}, 2, "complex");
  ExpectBothRoutesAgree({{1, -0.0L}, {2, 0}, {3, -0.0L}, {4, -0.0L}}, 2, "negative zeros");
}

}  // namespace
}  // namespace tabulo
