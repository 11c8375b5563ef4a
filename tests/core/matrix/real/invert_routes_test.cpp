// InvertMatrix's faster routes for real matrices against the JordanStep route that defines its
// results: the same status and every number the same, zeros up to their sign. The paired route
// takes its steps in panels of 32, so orders and defects sit around panel edges.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/matrix/real/elimination.h"
#include "core/matrix/real/elimination_internal.h"
#include "support/progress_log.h"
#include "support/seed.h"
#include "support/stop_after.h"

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

TEST_F(InvertRoutes, PanelEdgesAndRemainders) {
  for (int n : {48, 49, 63, 64, 65, 67, 95, 97, 131}) {
    ExpectBothRoutesAgree(Draw(n, false), n, "dense");
    ExpectBothRoutesAgree(Draw(n, true), n, "sparse integers");
  }
}

// The paired route on its own, at orders InvertMatrix leaves to the single steps too: one short
// panel, one full one, a full one and a step more.
TEST_F(InvertRoutes, PairedRouteAtEveryPanelShape) {
  for (int n : {1, 2, 3, 31, 32, 33, 67}) {
    for (bool small : {false, true}) {
      const Entries a = Draw(n, small);
      Entries fast(size_t(n) * n), slow(size_t(n) * n);
      TCplx detFast, detSlow;
      bool exact = false;
      const Status s = InvertPairedMatrix(a.data(), n, fast.data(), detFast, exact);
      ASSERT_TRUE(exact) << "order " << n;
      ASSERT_EQ(s, InvertByJordanSteps(a.data(), n, slow.data(), detSlow)) << "order " << n;
      EXPECT_TRUE(Same(detFast, detSlow)) << "order " << n;
      if (s != kOk) continue;
      for (size_t i = 0; i < fast.size(); ++i)
        ASSERT_TRUE(Same(fast[i], slow[i])) << "order " << n << ", entry " << i;
    }
  }
}

// Row k repeats row k - 1 up to column k, so that step k finds its column (all but) zero in row
// k and takes a later row; k = 0 puts a zero in the leading entry.
TEST_F(InvertRoutes, ExchangesWithinPanels) {
  const int n = 100;
  for (const std::vector<int>& defects :
       {std::vector<int>{0}, {31}, {32}, {33, 34}, {40, 41, 42}, {0, 31, 63, 95, 99}}) {
    Entries a = Draw(n, false);
    for (int k : defects) {
      for (int j = 0; j <= k; ++j)
        a[size_t(k) * n + j] = k == 0 ? CplxZero : a[size_t(k - 1) * n + j];
    }
    ExpectBothRoutesAgree(a, n, "exchanges");
  }
}

// Column k is the sum of columns 0 and 1 of small integers, so that its step finds no pivot.
TEST_F(InvertRoutes, SingularWithinAPanel) {
  const int n = 70;
  for (int k : {2, 31, 32, 40, 69}) {
    Entries a = Draw(n, true);
    for (int i = 0; i < n; ++i)
      a[size_t(i) * n + k] = CplxAdd(a[size_t(i) * n], a[size_t(i) * n + 1]);
    ExpectBothRoutesAgree(a, n, "singular");
  }
  Entries zeroColumn = Draw(n, false);
  for (int i = 0; i < n; ++i) zeroColumn[size_t(i) * n + 45] = CplxZero;
  ExpectBothRoutesAgree(zeroColumn, n, "a zero column");
}

// Diagonal blocks leave whole rows of a panel without a non-zero factor, and blocks of
// different sizes give neighbouring rows different sets of steps.
TEST_F(InvertRoutes, FactorsThatAreZero) {
  const int n = 90;
  for (int block : {5, 20, 33}) {
    Entries a = Draw(n, false);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (i / block != j / block && (i + j) % 3 != 0) a[size_t(i) * n + j] = CplxZero;
      }
    }
    ExpectBothRoutesAgree(a, n, "blocks");
  }
}

// The paired route gives up on values beyond the doubles, at the start or on the way, and the
// packed route takes over. On the way: column 3 nearly equals column 2, so row 3 of the inverse
// is large, and column 3 is scaled by 1e-300, which scales that row by 1e300.
TEST_F(InvertRoutes, PairedRouteGivesUpOutsideTheDoubles) {
  const int n = 60;
  Entries start = Draw(n, false), onTheWay = Draw(n, false);
  start[size_t(7) * n + 3] = {1e-320L, 0};
  for (int i = 0; i < n; ++i) {
    Real& x = onTheWay[size_t(i) * n + 3].re;
    x = onTheWay[size_t(i) * n + 2].re * (1 + 1e-12L * i) * 1e-300L;
  }
  for (const Entries* a : {&start, &onTheWay}) {
    Entries p(size_t(n) * n);
    TCplx det;
    bool exact = true;
    InvertPairedMatrix(a->data(), n, p.data(), det, exact);
    EXPECT_FALSE(exact);
    ExpectBothRoutesAgree(*a, n, "beyond the doubles");
  }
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

namespace tabulo {
namespace {

// Every route of the inverse hears a stop between its steps (or panels) and shows its progress,
// which grows to the end, without changing a bit of the result.
TEST(InvertStops, EveryRouteStopsAndShowsItsProgress) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_real_distribution<double> d(-1, 1);
  for (int32_t n : {20, 60}) {  // the step-by-step route, and the paired one with its panels
    std::vector<TCplx> a(size_t(n) * n), p(a.size()), q(a.size());
    for (TCplx& z : a) z.re = d(gen);
    TCplx det, detQuiet;
    test::StopAfter stop(2);
    EXPECT_EQ(InvertMatrix(a.data(), n, p.data(), det, &stop), kStopped) << n;
    test::ProgressLog log;
    ASSERT_EQ(InvertMatrix(a.data(), n, p.data(), det, &log), kOk) << n;
    EXPECT_TRUE(log.GrewToTheEnd(2)) << n;
    ASSERT_EQ(InvertMatrix(a.data(), n, q.data(), detQuiet), kOk) << n;
    EXPECT_TRUE(p == q) << n;
    EXPECT_TRUE(det == detQuiet) << n;
  }
}

}  // namespace
}  // namespace tabulo
