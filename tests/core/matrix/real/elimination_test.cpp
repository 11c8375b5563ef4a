/*
 * Tests the building blocks of Gaussian elimination from the bottom up: tolerance, reciprocal,
 * pivot search, row scaling and column clearing, then the pivot and Jordan steps, and last the
 * solver, inverse and trace made for whole matrices. Matrices are flat arrays stored row by row,
 * and a right-hand side is passed beside its matrix so that both undergo the same row operations.
 * Small cases have results worked out by hand; the random ones check defining identities, such as
 * a matrix times its inverse, instead of stored numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/matrix/real/elimination.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using Entries = std::vector<TCplx>;

Entries Reals(std::initializer_list<Real> values) {
  Entries e;
  for (Real v : values) e.push_back({v, 0});
  return e;
}

// Products of an r x k and a k x c array.
Entries Multiply(const Entries& a, const Entries& b, int r, int k, int c) {
  // Entries must start at zero because the inner loop accumulates into them.
  Entries out(size_t(r) * c, CplxZero);
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j < c; ++j) {
      for (int t = 0; t < k; ++t) {
        out[i * c + j] = CplxAdd(out[i * c + j], CplxMul(a[i * k + t], b[t * c + j]));
      }
    }
  }
  return out;
}

// A tolerance of 0 asks for equal values. The size check has to come first, since a shorter want
// would be read past its end; it leaves only this helper, not the calling test.
void ExpectNear(const Entries& got, const Entries& want, Real tol) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_LE(CplxTaxiDist(got[i], want[i]), tol) << "entry " << i;
  }
}

TEST(PivotTol, MultipliesByATenthOncePerDecimal) {
  EXPECT_EQ(PivotTol(0), 0.1L);
  // The expected value is a product of four factors, not 1e-4L, because repeated multiplication
  // may round differently from the literal and the comparison is exact.
  EXPECT_EQ(PivotTol(3), 0.1L * 0.1L * 0.1L * 0.1L);
  EXPECT_NEAR(double(PivotTol(8)), 1e-9, 1e-22);
}

TEST(CappedReciprocal, ConjugateOverTheSquaredMagnitudeCappedAt1e16) {
  // The conjugate of 2i is -2i, and -2i / 4 = -0.5i. In the capped case below, 1e-9 * 1e16 gives
  // 1e7 where the true reciprocal would be 1e9.
  TCplx r = CappedReciprocal({0, 2});
  EXPECT_EQ(r.re, 0);
  EXPECT_EQ(r.im, -0.5L);
  // 1e-9 squares below ZeroTol: the factor is 1e16, not 1e18.
  EXPECT_NEAR(double(CappedReciprocal({1e-9L, 0}).re), 1e7, 1e-3);
}

TEST(FindPivotRow, TheFirstRowStrictlyAboveTheToleranceWins) {
  Entries m = Reals({0.5, 9, 2, 1e-4L, 3, 0});  // 3 x 2
  // After the dimensions come the column, the first row to search and the tolerance. Column 0
  // holds 0.5, 2, 3 and column 1 holds 9, 1e-4, 0.
  EXPECT_EQ(FindPivotRow(m.data(), 3, 2, 0, 0, 1e-4L), 0);
  EXPECT_EQ(FindPivotRow(m.data(), 3, 2, 0, 1, 1e-4L), 1);   // 2 beats 3 only by coming first
  EXPECT_EQ(FindPivotRow(m.data(), 3, 2, 1, 1, 1e-4L), -1);  // 1e-4 itself is not above 1e-4
  Entries c = {{0, 0}, {-1e-3L, 1e-3L}};
  // The entry measures 2e-3 by the sum and passes 1.5e-3; its modulus, about 1.41e-3, would not.
  EXPECT_EQ(FindPivotRow(c.data(), 2, 1, 0, 0, 1.5e-3L), 1);  // abs(re) + abs(im), not modulus
}

TEST(NormalizePivotRow, LeavesTheLeftAloneAndSetsThePivotToOne) {
  Entries m = Reals({7, 4, 2, 6});
  // Column 1 of row 0 is the pivot 4, so 4, 2, 6 become 1, 0.5, 1.5. The 7 to its left stays,
  // which is sound only because elimination has already finished with those columns.
  NormalizePivotRow(m.data(), 4, 1, 0);
  EXPECT_EQ(m[0].re, 7);
  EXPECT_EQ(m[1], CplxOne);
  EXPECT_EQ(m[2].re, 0.5L);
  EXPECT_EQ(m[3].re, 1.5L);

  // A complex pivot 1 + i has the inverse (1 - i) / 2.
  Entries c = {{1, 1}, {2, 0}, {0, 2}};
  // Multiplying by (1 - i) / 2 turns 2 into 1 - i and 2i into 1 + i.
  NormalizePivotRow(c.data(), 3, 0, 0);
  ExpectNear(c, {CplxOne, {1, -1}, {1, 1}}, 1e-18L);
}

TEST(EliminateColumn, CountsEveryRowTreatedWithinTheBudget) {
  // 3 x 2 with the pivot in row 1; row 0 already holds 0 in the column and still counts.
  Entries m = Reals({0, 5, 1, 2, 3, 4});
  Entries b = Reals({1, 1, 1});
  // The budget of 1 is spent on row 0 although its factor is zero, so row 2 keeps its 3.
  EXPECT_EQ(EliminateColumn(m.data(), 3, 2, 0, 1, b.data(), 1), 1);
  ExpectNear(m, Reals({0, 5, 1, 2, 3, 4}), 0);  // only row 0 treated, unchanged
  // The pivot row is not counted, hence 2 of 3 rows. Row 2 loses 3 times row 1: 4 - 3 * 2 = -2,
  // and on the right 1 - 3 * 1 = -2.
  EXPECT_EQ(EliminateColumn(m.data(), 3, 2, 0, 1, b.data(), kFullBudget), 2);
  ExpectNear(m, Reals({0, 5, 1, 2, 0, -2}), 0);
  ExpectNear(b, Reals({1, 1, -2}), 0);
}

TEST(FindLargestPivotRow, TheLargestAboveTheToleranceWinsTheFirstOfEqualOnes) {
  Entries m = Reals({0.5, -3, 2, 3, 1e-4L});  // one column
  // Rows 1 and 3 both have magnitude 3, and the earlier one is kept.
  EXPECT_EQ(FindLargestPivotRow(m.data(), 5, 1, 0, 0, 1e-4L), 1);
  EXPECT_EQ(FindLargestPivotRow(m.data(), 5, 1, 0, 2, 1e-4L), 3);
  EXPECT_EQ(FindLargestPivotRow(m.data(), 5, 1, 0, 4, 1e-4L), -1);  // not strictly above
  Entries c = {{1, 0}, {-0.6L, 0.6L}};
  // The sums are 1 and 1.2, while the moduli 1 and about 0.85 would pick row 0.
  EXPECT_EQ(FindLargestPivotRow(c.data(), 2, 1, 0, 0, 0), 1);  // abs(re) + abs(im), not modulus
}

TEST(PivotStep, TakesTheLargestCandidateAboveTheFloor) {
  // 1e-5 is below a 3-decimal tolerance, and smaller than 1 under any: row 2 is swapped up.
  for (int decimals : {3, 8}) {
    Entries m = Reals({1e-5L, 1, 1, 1}), b = Reals({1, 2});
    // With 8 decimals 1e-5 would pass the tolerance, but using it as pivot would multiply the
    // other row by 1e5 and magnify rounding errors. The swap must move b along with m, or the
    // equations would no longer match their right-hand sides.
    ASSERT_TRUE(PivotStep(m.data(), b.data(), 2, 2, 0, 0, PivotTol(decimals)));
    ExpectNear(m, Reals({1, 1, 0, 1 - 1e-5L}), 1e-18L);
    ExpectNear(b, Reals({2, 1 - 2e-5L}), 1e-18L);
  }
  // Nothing qualifies: false, nothing changed.
  Entries m = Reals({1, 2, 0, 1e-6L}), b = Reals({1, 2});
  // Column 0 is searched from row 1 down, where only a 0 is left; the 1 above it is not a
  // candidate.
  EXPECT_FALSE(PivotStep(m.data(), b.data(), 2, 2, 0, 1, PivotTol(3)));
  ExpectNear(m, Reals({1, 2, 0, 1e-6L}), 0);
  ExpectNear(b, Reals({1, 2}), 0);
}

// One system m x = b with the expected outcome. Rank, x and k are checked even when the status is
// kInconsistent.
struct SolveCase {
  const char* name;
  Entries m, b;
  int rows, cols;
  Real t;
  Status status;
  int rank;
  // k lists the kernel as a cols x (cols - rank) array, row by row, with one basis vector in each
  // column.
  Entries x, k;
};

TEST(SolveSystem, TableOfCases) {
  Entries tiny(9, {1e-5L, 0});
  // In the singular case 2x + 4y = 6 supplies the pivot, the free y is set to 0 and x = 3; the
  // kernel vector sets y = 1, so x = -2. In the inconsistent case the same step gives x = 3.5 and
  // leaves 3 - 3.5 = -0.5 against a zero row.
  std::vector<SolveCase> cases = {
      {"singular", Reals({1, 2, 2, 4}), Reals({3, 6}), 2, 2, 1e-4L, kOk, 1, Reals({3, 0}),
       Reals({-2, 1})},
      {"inconsistent", Reals({1, 2, 2, 4}), Reals({3, 7}), 2, 2, 1e-4L, kInconsistent, 1,
       Reals({3.5L, 0}), Reals({-2, 1})},
      {"below the tolerance", tiny, Reals({0, 0, 0}), 3, 3, 1e-4L, kOk, 0, Reals({0, 0, 0}),
       Reals({1, 0, 0, 0, 1, 0, 0, 0, 1})},
      {"regular", Reals({2, 1, 1, 3}), Reals({3, 5}), 2, 2, 1e-4L, kOk, 2, Reals({0.8L, 1.4L}),
       Reals({})},
      {"wide", Reals({1, 2, 3, 2, 4, 7}), Reals({1, 1}), 2, 3, 1e-4L, kOk, 2, Reals({4, 0, -1}),
       Reals({-2, 1, 0})},
      {"tall", Reals({1, 1, 2}), Reals({1, 1, 2}), 3, 1, 1e-4L, kOk, 1, Reals({1}), Reals({})},
  };
  for (SolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Filling x and k with 9s shows that zeros, such as those of free variables, are really
    // written. k has room for cols vectors, the number needed at rank 0; only the part in use is
    // compared.
    Entries m = c.m, b = c.b, x(size_t(c.cols), {9, 9}), k(size_t(c.cols) * c.cols, {9, 9});
    int32_t rank = -1;
    ASSERT_EQ(SolveSystem(m.data(), b.data(), x.data(), k.data(), c.rows, c.cols, rank, c.t),
              c.status);
    EXPECT_EQ(rank, c.rank);
    ExpectNear(m, c.m, 0);  // the caller's arrays are not changed
    ExpectNear(b, c.b, 0);
    ExpectNear(x, c.x, 1e-15L);
    ExpectNear(Entries(k.begin(), k.begin() + c.cols * (c.cols - rank)), c.k, 1e-15L);
  }
}

TEST(InvertMatrix, SingularAndPermutationCases) {
  Entries zeroRow = Reals({1, 2, 3, 0, 0, 0, 4, 5, 6}), p(9);
  // The odd starting value proves that det is set to zero on failure too, not left as it was.
  TCplx det{7, 7};
  EXPECT_EQ(InvertMatrix(zeroRow.data(), 3, p.data(), det), kDivisionByZero);
  EXPECT_EQ(det, CplxZero);

  // A triangular matrix's determinant is the product of its diagonal.
  Entries triangular = {{2, 0}, {5, 0}, {0, 0}, {1, 1}}, q(4);
  ASSERT_EQ(InvertMatrix(triangular.data(), 2, q.data(), det), kOk);
  EXPECT_LE(CplxTaxiDist(det, {2, 2}), 1e-18L);

  // This exchange of two rows is its own inverse, and the single swap gives the determinant -1.
  Entries swapped = Reals({0, 1, 0, 1, 0, 0, 0, 0, 1});
  ASSERT_EQ(InvertMatrix(swapped.data(), 3, p.data(), det), kOk);
  EXPECT_EQ(det, (TCplx{-1, 0}));
  ExpectNear(p, swapped, 0);
}

TEST(JordanStep, FailsWithoutChangingAnything) {
  Entries w = Reals({1, 2, 0, 0}), p = Reals({1, 0, 0, 1});
  TCplx det = CplxOne;
  // Step 0 has pivot 1 and leaves det at 1, so a failing step 1 that multiplied in its zero pivot
  // would show.
  ASSERT_TRUE(JordanStep(w.data(), p.data(), 2, 0, det, 0));
  Entries w1 = w, p1 = p;
  EXPECT_FALSE(JordanStep(w.data(), p.data(), 2, 1, det, 0));
  ExpectNear(w, w1, 0);
  ExpectNear(p, p1, 0);
  EXPECT_EQ(det, CplxOne);
}

TEST(MatrixTrace, SumsTheDiagonal) {
  Entries a = {{1, 2}, {9, 9}, {9, 9}, {3, -1}};
  EXPECT_EQ(MatrixTrace(a.data(), 2), (TCplx{4, 1}));
}

// The generator belongs to the fixture, which is built anew for each test, so one test's draws do
// not shift another's.
class EliminationRandom : public testing::Test {
 protected:
  std::mt19937 gen_{test::TestSeed()};
  Entries Draw(int n, int m, bool complex) {
    std::uniform_real_distribution<double> d(-5, 5);
    Entries e(size_t(n) * m);
    // Braces evaluate left to right, so the real part is drawn before the imaginary one; real mode
    // draws just one number per entry.
    for (TCplx& z : e) z = {Real(d(gen_)), complex ? Real(d(gen_)) : 0};
    return e;
  }
};

// A * A^-1 is the identity and det(A) * det(A^-1) = 1, in real and complex mode.
TEST_F(EliminationRandom, InverseTimesMatrixIsTheIdentity) {
  for (int trial = 0; trial < 40; ++trial) {
    // Orders run from 1 to 7 while the mode alternates; as 7 is odd, 14 trials pair each order
    // with both modes.
    const int n = 1 + trial % 7;
    const bool complex = trial % 2 == 1;
    Entries a = Draw(n, n, complex), p(size_t(n) * n), q(size_t(n) * n);
    TCplx det, detInv;
    ASSERT_EQ(InvertMatrix(a.data(), n, p.data(), det), kOk);
    Entries id(size_t(n) * n, CplxZero);
    for (int i = 0; i < n; ++i) id[i * n + i] = CplxOne;
    ExpectNear(Multiply(a, p, n, n, n), id, 1e-12L);
    ASSERT_EQ(InvertMatrix(p.data(), n, q.data(), detInv), kOk);
    EXPECT_LE(CplxTaxiDist(CplxMul(det, detInv), CplxOne), 1e-12L);
    if (!complex) {
      for (const TCplx& z : p) EXPECT_EQ(z.im, 0) << "a real inverse gained an imaginary part";
    }
  }
}

TEST_F(EliminationRandom, SolveGivesASolutionAndAKernel) {
  for (int trial = 0; trial < 40; ++trial) {
    // The first 25 trials go through the 25 shapes up to 5 x 5, and later ones repeat shapes in
    // the other mode.
    const int rows = 1 + trial % 5, cols = 1 + (trial / 5) % 5;
    const bool complex = trial % 2 == 1;
    // Rank `keep`: every row combines `keep` random rows, and b = m y. The rounding dust that
    // dependent rows leave in the reduced right-hand side stays below its zero floor.
    const int keep = 1 + trial % std::min(rows, cols);
    // A product through an inner dimension of keep cannot have a rank above keep, which plants the
    // rank to be found.
    Entries basis = Draw(keep, cols, complex), mix = Draw(rows, keep, complex);
    Entries m = Multiply(mix, basis, rows, keep, cols);
    Entries b = Multiply(m, Draw(cols, 1, complex), rows, cols, 1);
    Entries x(size_t(cols), CplxZero), k(size_t(cols) * cols, CplxZero);
    int32_t rank = -1;
    ASSERT_EQ(SolveSystem(m.data(), b.data(), x.data(), k.data(), rows, cols, rank, PivotTol(8)),
              kOk);
    EXPECT_EQ(rank, keep);
    // The product is compared with b, not x with the drawn y, because a system with free variables
    // has many solutions.
    ExpectNear(Multiply(m, x, rows, cols, 1), b, 1e-9L);
    const int free = cols - rank;
    // At full column rank free is 0 and two empty arrays are compared.
    ExpectNear(Multiply(m, Entries(k.begin(), k.begin() + cols * free), rows, cols, free),
               Entries(size_t(rows) * free, CplxZero), 1e-9L);
  }
}

}  // namespace
}  // namespace tabulo
