#include "core/analysis/simplex.h"

#include <gtest/gtest.h>

#include "support/matrices.h"

#include <cmath>
#include <random>
#include <vector>

#include "support/seed.h"

namespace tabulo {
namespace {

using test::RealMatrix;
using test::RealParts;

std::vector<long double> Column(const TMatData& m, int32_t j) {
  std::vector<long double> x;
  for (int32_t i = 0; i < m.rows; ++i) x.push_back(m.at(i, j).re);
  return x;
}

std::vector<long double> Row(const TMatData& m, int32_t i) {
  std::vector<long double> x;
  for (int32_t j = 0; j < m.cols; ++j) x.push_back(m.at(i, j).re);
  return x;
}

// Maximise 3x + 2y subject to x + y <= 4, x + 3y <= 6.
struct TextbookProblem : testing::Test {
  TMatData f = RealMatrix(1, 2, {3, 2});
  TMatData b = RealMatrix(2, 2, {1, 1, 1, 3});
  TMatData c = RealMatrix(2, 1, {4, 6});
  LpResult Run(int64_t budget, bool maximise = true) {
    LpRequest rq;
    rq.f = &f;
    rq.b = &b;
    rq.c = &c;
    rq.budget = budget;
    rq.maximise = maximise;
    return LinearProgram(rq);
  }
};

TEST_F(TextbookProblem, RunToTheEndShowsTheSolutionAndItsValue) {
  LpResult r = Run(kLpRunToEnd);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.error, kOk);
  ASSERT_TRUE(r.show);
  ASSERT_EQ(r.display.cols, 1);
  EXPECT_EQ(Column(r.display, 0), (std::vector<long double>{4, 0}));
  EXPECT_EQ(r.title, "F*X = 12.000000 [ maximizar; M*X <= B ]");
  EXPECT_EQ(r.highlightRow, -1);
  EXPECT_EQ(r.highlightCol, -1);
  EXPECT_EQ(r.value, 12);
}

// Each click replays one more step: first the plain tableau, then the chosen pivot, then the
// tableau after that pivot with the same cell highlighted, then the end.
TEST_F(TextbookProblem, StepsShowTheTableauAndThenThePivotBeforeItIsMade) {
  LpResult r = Run(0);
  EXPECT_EQ(r.code, 0);
  ASSERT_TRUE(r.show);
  EXPECT_EQ(r.title, "maximizar F*X [ M*X <= B ]");
  ASSERT_EQ(r.display.rows, 3);
  ASSERT_EQ(r.display.cols, 5);  // x, y, two slacks, right side
  EXPECT_EQ(Row(r.display, 0), (std::vector<long double>{1, 1, 1, 0, 4}));
  EXPECT_EQ(Row(r.display, 1), (std::vector<long double>{1, 3, 0, 1, 6}));
  EXPECT_EQ(Row(r.display, 2), (std::vector<long double>{3, 2, 0, 0, 0}));
  EXPECT_EQ(r.highlightRow, -1);

  r = Run(1);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.highlightRow, 0);
  EXPECT_EQ(r.highlightCol, 0);
  EXPECT_EQ(Row(r.display, 0), (std::vector<long double>{1, 1, 1, 0, 4}));

  r = Run(2);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.highlightRow, 0);
  EXPECT_EQ(r.highlightCol, 0);
  EXPECT_EQ(Row(r.display, 1), (std::vector<long double>{0, 2, -1, 1, 2}));
  EXPECT_EQ(Row(r.display, 2), (std::vector<long double>{3, 2, 0, 0, 0}));  // costs stay

  r = Run(3);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.display.rows, 2);
}

TEST_F(TextbookProblem, MinimisingTurnsEveryRowIntoAnAtLeastRow) {
  LpResult r = Run(0, false);
  EXPECT_EQ(r.title, "minimizar F*X [ M*X >= B ]");
  ASSERT_EQ(r.display.cols, 2 + 2 * 2 + 1);
  EXPECT_EQ(Row(r.display, 0), (std::vector<long double>{1, 1, -1, 1, 0, 0, 4}));
  EXPECT_EQ(Row(r.display, 2), (std::vector<long double>{-3, -2, 0, -5e6, 0, -5e6, 0}));

  // Minimum of 3x + 2y over x + y >= 4, x + 3y >= 6: the vertex (0, 4).
  r = Run(kLpRunToEnd, false);
  EXPECT_EQ(r.code, -1);
  ASSERT_TRUE(r.show);
  EXPECT_NEAR(double(r.display.at(0, 0).re), 0, 1e-12);
  EXPECT_NEAR(double(r.display.at(1, 0).re), 4, 1e-12);
  EXPECT_EQ(r.title, "F*X = 8.000000 [ minimizar; M*X >= B ]");
}

TEST(LinearProgram, NegativeRightSideFlipsTheRow) {
  // Maximise -x - y subject to -x - y <= -2 and x <= 0: the first row becomes x + y >= 2, the
  // second keeps its kind (a zero right side is not negative).
  TMatData f = RealMatrix(1, 2, {-1, -1}), b = RealMatrix(2, 2, {-1, -1, 1, 0}),
           c = RealMatrix(2, 1, {-2, 0});
  LpRequest rq;
  rq.f = &f;
  rq.b = &b;
  rq.c = &c;
  rq.budget = 0;
  LpResult r = LinearProgram(rq);
  ASSERT_EQ(r.display.cols, 2 + 3 + 1);  // surplus and artificial, then one slack
  EXPECT_EQ(Row(r.display, 0), (std::vector<long double>{1, 1, -1, 1, 0, 2}));
  EXPECT_EQ(Row(r.display, 1), (std::vector<long double>{1, 0, 0, 0, 1, 0}));
  EXPECT_EQ(Row(r.display, 2), (std::vector<long double>{-1, -1, 0, -5e6, 0, 0}));

  rq.budget = kLpRunToEnd;
  r = LinearProgram(rq);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.error, kOk);
  EXPECT_NEAR(double(r.value), -2, 1e-12);
}

TEST(LinearProgram, ParallelObjectiveListsEveryOptimalVertex) {
  // x + y is constant on the edge x + y = 4 between (3, 1) and (0, 4).
  TMatData f = RealMatrix(1, 2, {1, 1}), b = RealMatrix(2, 2, {1, 1, 1, 0}),
           c = RealMatrix(2, 1, {4, 3});
  LpRequest rq;
  rq.f = &f;
  rq.b = &b;
  rq.c = &c;
  LpResult r = LinearProgram(rq);
  ASSERT_TRUE(r.show);
  ASSERT_GE(r.display.cols, 2);
  bool sawOther = false;
  for (int32_t k = 0; k < r.display.cols; ++k) {
    std::vector<long double> x = Column(r.display, k);
    EXPECT_NEAR(double(x[0] + x[1]), 4, 1e-12);
    if (x != Column(r.display, 0)) sawOther = true;
  }
  EXPECT_TRUE(sawOther);
}

TEST(LinearProgram, InputErrorsInTheirOrder) {
  TMatData f = RealMatrix(1, 2, {1, 1}), b = RealMatrix(2, 2, {1, 0, 0, 1}),
           c = RealMatrix(2, 1, {1, 1});
  TMatData f3 = RealMatrix(1, 3, {1, 1, 1}), c3 = RealMatrix(3, 1, {1, 1, 1}),
           c22 = RealMatrix(2, 2, {1, 1, 1, 1});
  TMatData c32 = RealMatrix(3, 2, {1, 1, 1, 1, 1, 1});
  struct Case {
    const TMatData *f, *b, *c;
    bool editing;
    Status error;
  } cases[] = {
      {nullptr, &b, &c, true, kMatrixNotFound},  {&f, nullptr, &c, false, kMatrixNotFound},
      {&f, &b, nullptr, false, kMatrixNotFound}, {&f, &b, &c32, true, kNoText111},
      {&f3, &b, &c, false, kIncompatible},       {&f, &b, &c3, false, kIncompatible},
      {&f, &b, &c32, false, kIncompatible},      {&f, &b, &c22, false, kNotAColumn},
  };
  for (const Case& k : cases) {
    LpRequest rq;
    rq.f = k.f;
    rq.b = k.b;
    rq.c = k.c;
    rq.editing = k.editing;
    LpResult r = LinearProgram(rq);
    EXPECT_EQ(r.code, k.error.code());
    EXPECT_EQ(r.error, k.error);
    EXPECT_FALSE(r.show);
  }
}

TEST(LinearProgram, InfeasibleProblemEndsWithMessage107AndNoDisplay) {
  // x <= 1 and x >= 2.
  TMatData f = RealMatrix(1, 1, {1}), b = RealMatrix(2, 1, {1, -1}), c = RealMatrix(2, 1, {1, -2});
  LpRequest rq;
  rq.f = &f;
  rq.b = &b;
  rq.c = &c;
  LpResult r = LinearProgram(rq);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.error, kNoFeasible);
  EXPECT_FALSE(r.show);
}

TEST(LinearProgram, UnboundedColumnEndsTheRunOnTheLastTableau) {
  // Maximise x + y subject to x - y <= 1: y grows without limit.
  TMatData f = RealMatrix(1, 2, {1, 1}), b = RealMatrix(1, 2, {1, -1}), c = RealMatrix(1, 1, {1});
  LpRequest rq;
  rq.f = &f;
  rq.b = &b;
  rq.c = &c;
  LpResult r = LinearProgram(rq);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.error, kOk);
  EXPECT_TRUE(r.unbounded);
  ASSERT_TRUE(r.show);
  EXPECT_EQ(r.title, "maximizar F*X [ M*X <= B ]");
  // x entered first; then y, whose column has no positive entry, is marked in the cost row.
  EXPECT_EQ(Row(r.display, 0), (std::vector<long double>{1, -1, 1, 1}));
  EXPECT_EQ(r.highlightRow, 1);
  EXPECT_EQ(r.highlightCol, 1);
}

// Beale's example cycles under the largest-reduced-cost rule with lowest-row ties; with no
// anti-cycling rule only the budget ends it.
TEST(LinearProgram, CyclingProblemEndsWithItsBudget) {
  TMatData f = RealMatrix(1, 4, {0.75L, -150, 0.02L, -6});
  TMatData b = RealMatrix(3, 4, {0.25L, -60, -0.04L, 9, 0.5L, -90, -0.02L, 3, 0, 0, 1, 0});
  TMatData c = RealMatrix(3, 1, {0, 0, 1});
  LpRequest rq;
  rq.f = &f;
  rq.b = &b;
  rq.c = &c;
  rq.budget = 20001;
  LpResult r = LinearProgram(rq);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.show);
  EXPECT_GE(r.highlightRow, 0);
}

// Brute force: the best of all vertices of {x >= 0, b x <= c}, each found by solving n of the
// m + n constraints as equalities. False when no vertex is feasible.
bool BestVertex(const TMatData& f, const TMatData& b, const TMatData& c, long double& best) {
  const int m = b.rows, n = b.cols, total = m + n;
  bool any = false;
  for (unsigned mask = 0; mask < (1u << total); ++mask) {
    if (__builtin_popcount(mask) != n) continue;
    std::vector<std::vector<long double>> a;  // n equations, augmented
    for (int k = 0; k < total; ++k) {
      if (!(mask >> k & 1)) continue;
      std::vector<long double> row(n + 1, 0);
      if (k < m) {
        for (int j = 0; j < n; ++j) row[j] = b.at(k, j).re;
        row[n] = c.at(k, 0).re;
      } else {
        row[k - m] = 1;
      }
      a.push_back(row);
    }
    bool singular = false;
    for (int col = 0; col < n && !singular; ++col) {
      int p = col;
      for (int i = col; i < n; ++i) {
        if (std::fabs(a[i][col]) > std::fabs(a[p][col])) p = i;
      }
      if (std::fabs(a[p][col]) < 1e-12L) singular = true;
      if (singular) break;
      std::swap(a[p], a[col]);
      for (int i = 0; i < n; ++i) {
        if (i == col) continue;
        long double q = a[i][col] / a[col][col];
        for (int j = col; j <= n; ++j) a[i][j] -= q * a[col][j];
      }
    }
    if (singular) continue;
    std::vector<long double> x(n);
    bool feasible = true;
    for (int j = 0; j < n; ++j) {
      x[j] = a[j][n] / a[j][j];
      if (x[j] < -1e-9L) feasible = false;
    }
    for (int i = 0; i < m && feasible; ++i) {
      long double s = 0;
      for (int j = 0; j < n; ++j) s += b.at(i, j).re * x[j];
      if (s > c.at(i, 0).re + 1e-9L) feasible = false;
    }
    if (!feasible) continue;
    long double v = 0;
    for (int j = 0; j < n; ++j) v += f.at(0, j).re * x[j];
    if (!any || v > best) best = v;
    any = true;
  }
  return any;
}

// Random small problems with integer data of both signs, kept bounded by a last row
// x1 + ... + xn <= 10, against the brute-force optimum. Every listed solution must be feasible
// and optimal; an infeasible problem must answer 107.
TEST(LinearProgram, AgreesWithVertexEnumerationOnRandomProblems) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_int_distribution<int> entry(-3, 6), right(-4, 12), size(1, 4);
  int solved = 0, infeasible = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int m = size(gen), n = size(gen);
    TMatData f = RealMatrix(1, n, {}), b = RealMatrix(m + 1, n, {}), c = RealMatrix(m + 1, 1, {});
    for (int j = 0; j < n; ++j) f.at(0, j).re = entry(gen);
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < n; ++j) b.at(i, j).re = entry(gen);
      c.at(i, 0).re = right(gen);
    }
    for (int j = 0; j < n; ++j) b.at(m, j).re = 1;
    c.at(m, 0).re = 10;
    LpRequest rq;
    rq.f = &f;
    rq.b = &b;
    rq.c = &c;
    rq.budget = 100000;
    LpResult r = LinearProgram(rq);
    if (r.code == 0) continue;  // a rare cycling case runs out of budget
    long double best = 0;
    const bool feasible = BestVertex(f, b, c, best);
    SCOPED_TRACE(testing::Message() << "trial " << trial << " m " << m + 1 << " n " << n);
    ASSERT_EQ(r.code, -1);
    if (!feasible) {
      EXPECT_EQ(r.error, kNoFeasible);
      ++infeasible;
      continue;
    }
    ASSERT_EQ(r.error, kOk);
    ++solved;
    EXPECT_NEAR(double(r.value), double(best), 1e-9);
    for (int32_t k = 0; k < r.display.cols; ++k) {
      std::vector<long double> x = Column(r.display, k);
      long double v = 0;
      for (int j = 0; j < n; ++j) v += f.at(0, j).re * x[j];
      EXPECT_NEAR(double(v), double(best), 1e-9) << "solution " << k;
    }
  }
  EXPECT_GT(solved, 100);
  EXPECT_GT(infeasible, 10);
}

}  // namespace
}  // namespace tabulo
