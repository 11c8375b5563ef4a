#include "core/analysis/echelon.h"

#include <gtest/gtest.h>

#include "support/matrices.h"

#include <random>
#include <vector>

#include "core/analysis/echelon_exact.h"
#include "core/matrix/real/elimination.h"
#include "core/numbers/fraction.h"
#include "support/seed.h"
#include "support/stop_after.h"

namespace tabulo {

static void PrintTo(const TCplx& z, std::ostream* os) {
  *os << double(z.re) << (z.im < 0 ? " - " : " + ") << double(z.im < 0 ? -z.im : z.im) << "i";
}

namespace {

using test::RealMatrix;
using test::RealParts;

// The stepper's walk through [[0, 2], [3, 4]], one click at a time.
TEST(EchelonSteps, CountsEveryStep) {
  struct Case {
    int32_t budget;
    std::vector<Real> entries;
    int32_t row, col;
  };
  const Real third = CplxMul({4, 0}, CappedReciprocal({3, 0})).re;  // 4/3 as the row reads
  const Case cases[] = {
      {0, {0, 2, 3, 4}, 2, -1},     // unchanged, nothing highlighted
      {1, {0, 2, 3, 4}, 1, 0},      // the pivot 3 is shown where it is
      {2, {3, 4, 0, 2}, 0, 0},      // the swap brings it up
      {3, {1, third, 0, 2}, 0, 0},  // its row divided by it
      {4, {1, third, 0, 2}, 0, 0},  // the row below, already 0, still costs a step
      {5, {1, third, 0, 2}, 1, 1},  // the pivot 2, no swap needed
      {6, {1, third, 0, 1}, 1, 1},  // its row divided
      {7, {1, 0, 0, 1}, -1, 1},     // the entry above cleared, the highlight removed
      {8, {1, 0, 0, 1}, -1, 1},     // nothing more to do
      {kEchelonToEnd, {1, 0, 0, 1}, -1, 1},
  };
  for (const Case& c : cases) {
    TMatData m = RealMatrix(2, 2, {0, 2, 3, 4});
    int32_t row = 99, col = 99;
    EchelonSteps(m.entries.data(), 2, 2, c.budget, PivotTol(3), row, col);
    EXPECT_EQ(RealParts(m), c.entries) << "budget " << c.budget;
    EXPECT_EQ(row, c.row) << "budget " << c.budget;
    EXPECT_EQ(col, c.col) << "budget " << c.budget;
  }
}

TEST(EchelonSteps, ZeroMatrixAndTolerance) {
  TMatData zero = RealMatrix(3, 2, {});
  int32_t row = 0, col = 0;
  EchelonSteps(zero.entries.data(), 3, 2, kEchelonToEnd, PivotTol(3), row, col);
  EXPECT_EQ(RealParts(zero), std::vector<Real>(6, 0));
  EXPECT_EQ(col, -1);

  // Below PivotTol counts as zero: with 3 decimals the first pivot comes from row 2.
  TMatData m = RealMatrix(2, 2, {0.00001L, 1, 1, 1});
  EchelonSteps(m.entries.data(), 2, 2, 1, PivotTol(3), row, col);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 0);
  EchelonSteps(m.entries.data(), 2, 2, 1, PivotTol(5), row, col);
  EXPECT_EQ(row, 0);

  // A rounding residue is no pivot, even below an 18-decimal tolerance: 1 ... 9 has rank 2.
  TMatData singular = RealMatrix(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EchelonSteps(singular.entries.data(), 3, 3, kEchelonToEnd, PivotTol(18), row, col);
  const std::vector<Real> reduced = RealParts(singular);
  const std::vector<Real> want = {1, 0, -1, 0, 1, 2, 0, 0, 0};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(double(reduced[i]), double(want[i]), 1e-17);
}

// Reducing [M | b] for a consistent system gives the reduced row echelon form, which is unique:
// its rows are the solver's particular solution and negated kernel entries, though the solver
// takes its pivots in another order (the largest, not the first), so up to rounding.
TEST(EchelonSteps, AgreesWithTheSolversReducedForm) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_int_distribution<int> size(1, 6), digit(-4, 4);
  for (int trial = 0; trial < 200; ++trial) {
    const int32_t rows = size(gen), cols = size(gen), inner = size(gen);
    const bool complex = trial % 3 == 0;
    // M = A B has rank at most inner, so many systems have free variables; b = M x0.
    std::vector<TCplx> a(size_t(rows * inner)), b(size_t(inner * cols)), x0(size_t(cols), CplxZero);
    for (auto* v : {&a, &b, &x0}) {
      for (TCplx& z : *v) z = {Real(digit(gen)), complex ? Real(digit(gen)) : 0};
    }
    std::vector<TCplx> aug(size_t(rows * (cols + 1)), CplxZero), m(size_t(rows * cols));
    for (int32_t i = 0; i < rows; ++i) {
      TCplx rhs = CplxZero;
      for (int32_t j = 0; j < cols; ++j) {
        TCplx sum = CplxZero;
        for (int32_t t = 0; t < inner; ++t) {
          sum = CplxAdd(sum, CplxMul(a[size_t(i * inner + t)], b[size_t(t * cols + j)]));
        }
        m[size_t(i * cols + j)] = aug[size_t(i * (cols + 1) + j)] = sum;
        rhs = CplxAdd(rhs, CplxMul(sum, x0[size_t(j)]));
      }
      aug[size_t(i * (cols + 1) + cols)] = rhs;
    }
    std::vector<TCplx> rhsColumn(size_t(rows), CplxZero);
    for (int32_t i = 0; i < rows; ++i) rhsColumn[size_t(i)] = aug[size_t(i * (cols + 1) + cols)];
    std::vector<TCplx> x(size_t(cols), CplxZero), k(size_t(cols * cols), CplxZero);
    int32_t rank = -1;
    ASSERT_EQ(
        SolveSystem(m.data(), rhsColumn.data(), x.data(), k.data(), rows, cols, rank, PivotTol(3)),
        kOk)
        << "trial " << trial;

    int32_t row = 0, col = 0;
    EchelonSteps(aug.data(), rows, cols + 1, kEchelonToEnd, PivotTol(3), row, col);
    auto e = [&](int32_t i, int32_t j) { return aug[size_t(i * (cols + 1) + j)]; };
    // The pivot columns: the first 1 of each of the first rank rows.
    std::vector<int32_t> pivots, free;
    for (int32_t l = 0, j = 0; j < cols; ++j) {
      if (l < rank && e(l, j) == CplxOne) {
        pivots.push_back(j), ++l;
      } else {
        free.push_back(j);
      }
    }
    ASSERT_EQ(int32_t(pivots.size()), rank) << "trial " << trial;
    for (int32_t l = 0; l < rank; ++l) {
      auto near = [](TCplx a, TCplx b) { return CplxTaxiDist(a, b) <= 1e-14L * (1 + CplxTaxi(b)); };
      EXPECT_PRED2(near, e(l, cols), x[size_t(pivots[size_t(l)])]) << "trial " << trial;
      for (size_t g = 0; g < free.size(); ++g) {
        TCplx kernel = k[size_t(pivots[size_t(l)] * int32_t(free.size()) + int32_t(g))];
        EXPECT_PRED2(near, e(l, free[g]), (TCplx{-kernel.re, -kernel.im})) << "trial " << trial;
      }
      for (int32_t other : pivots)
        EXPECT_EQ(e(l, other), other == pivots[size_t(l)] ? CplxOne : CplxZero);
    }
    for (int32_t i = rank; i < rows; ++i) {
      // What is left below the rank never passed the tolerance.
      for (int32_t j = 0; j < cols; ++j) EXPECT_LE(CplxTaxi(e(i, j)), PivotTol(3));
    }
  }
}

TEST(EchelonStep, ChecksTitleAndCopy) {
  EchelonRequest q;
  EXPECT_EQ(EchelonStep(q).status, kMatrixNotFound);
  q.editing = true;
  EXPECT_EQ(EchelonStep(q).status, kMatrixNotFound);  // the missing matrix is found first
  TMatData integer;
  ASSERT_EQ(MakeMatrix(integer, mkInteger, 2, 2), kOk);
  q.matrix = &integer;
  EXPECT_EQ(EchelonStep(q).status, kMatrixNotFound);
  TMatData m = RealMatrix(2, 2, {0, 2, 3, 4});
  q.matrix = &m;
  EXPECT_EQ(EchelonStep(q).status, kNoText111);

  q.editing = false;
  q.letter = 'Q';
  q.budget = 2;
  EchelonResult r = EchelonStep(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.title, "Q --> forma escada");
  EXPECT_EQ(RealParts(r.display), (std::vector<Real>{3, 4, 0, 2}));
  EXPECT_EQ(r.highlightRow, 0);
  EXPECT_EQ(r.highlightCol, 0);
  EXPECT_EQ(RealParts(m), (std::vector<Real>{0, 2, 3, 4}));  // the letter's matrix stays

  TMatData c;
  ASSERT_EQ(MakeMatrix(c, mkComplex, 1, 2), kOk);
  c.entries = {{0, 2}, {2, 0}};
  q.matrix = &c;
  q.budget = kEchelonToEnd;
  r = EchelonStep(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.display.kind, mkComplex);
  EXPECT_EQ(r.display.entries[0], CplxOne);
  EXPECT_EQ(r.display.entries[1], (TCplx{0, -1}));
}

// A run to the end hears the stop in every mode, and then gives no display.
TEST(EchelonStep, StopEndsARunToTheEnd) {
  std::mt19937 rng(test::TestSeed());
  std::uniform_int_distribution<int> entry(-9, 9);
  TMatData real, integer;
  ASSERT_EQ(MakeMatrix(real, mkReal, 12, 12), kOk);
  ASSERT_EQ(MakeMatrix(integer, mkInteger, 12, 12), kOk);
  for (size_t e = 0; e < real.entries.size(); ++e) {
    real.entries[e].re = entry(rng);
    BigFromInt(integer.integers[e], int32_t(real.entries[e].re));
  }
  for (const TMatData* m : {&real, &integer}) {
    test::StopAfter stop(5);
    EchelonRequest q;
    q.matrix = m;
    q.poller = &stop;
    const EchelonResult r = m->kind == mkInteger ? ExactEchelonStep(q, nullptr) : EchelonStep(q);
    EXPECT_TRUE(stop.Reached()) << m->kind;
    EXPECT_EQ(r.status, kStopped) << m->kind;
    EXPECT_EQ(r.display.count(), 0);
  }
}

}  // namespace
}  // namespace tabulo
