// The decompositions checked by the identities that define them, exactly in integer mode, and
// the real-mode routes against the exact ones on the same integer matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "core/analysis/decompositions.h"
#include "core/analysis/numeric_matrix.h"
#include "core/analysis/rational_matrix.h"
#include "support/matrices.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// Divides each stored integer by the matrix's common denominator as an exact Rational and rounds
// once on conversion, so the real routes get the same values as the exact ones. The imaginary part
// is set to 0.
TMatData Reals(const TMatData& integer) {
  TMatData m;
  m.kind = mkReal;
  m.rows = integer.rows;
  m.cols = integer.cols;
  for (int64_t k = 0; k < integer.count(); ++k)
    m.entries.push_back({Rational(integer.integers[size_t(k)], integer.denom()).ToReal(), 0});
  return m;
}

// Random integer matrices of small entries, some of them made rank-deficient by repeating a
// combination of rows, so that the dependent-column paths are taken.
TMatData RandomInteger(std::mt19937& g, int32_t rows, int32_t cols) {
  std::uniform_int_distribution<int> entry(-5, 5);
  std::vector<int> v(size_t(rows) * cols);
  for (int& x : v) x = entry(g);
  // The last row becomes row 0 minus 2 times row 1, for example (1, 2) and (3, -1) give (-5, 4).
  // It takes three rows for the target to differ from both sources; with fewer, no coin is drawn
  // from the generator.
  if (rows > 2 && g() % 2)
    for (int32_t j = 0; j < cols; ++j)
      v[size_t((rows - 1) * cols + j)] = v[size_t(j)] - 2 * v[size_t(cols + j)];
  return test::IntegerMatrix(rows, cols, v);
}

// A failed ASSERT leaves only this helper, so the caller's test goes on. The shape checks come
// first because the loop indexes y by the size of x.
void ExpectEqual(const RatMatrix& x, const RatMatrix& y, const std::string& what) {
  ASSERT_EQ(x.rows, y.rows) << what;
  ASSERT_EQ(x.cols, y.cols) << what;
  for (size_t k = 0; k < x.a.size(); ++k) EXPECT_EQ(x.a[k], y.a[k]) << what << " entry " << k;
}

// A matrix without entries counts as zero, so a check on one would pass without testing anything.
bool IsZero(const RatMatrix& x) {
  for (const Rational& e : x.a)
    if (!e.IsZero()) return false;
  return true;
}

TEST(Decompositions, ExactIdentitiesOnRandomIntegerMatrices) {
  unsigned seed = test::TestSeed();
  std::mt19937 g(seed);
  for (int trial = 0; trial < 40; ++trial) {
    int32_t rows = 1 + int32_t(g() % 5), cols = 1 + int32_t(g() % 5);
    TMatData a = RandomInteger(g, rows, cols);
    // All trials draw from one generator, so repeating a failed trial means starting from the seed
    // and running the earlier trials too.
    std::string what = "seed " + std::to_string(seed) + " trial " + std::to_string(trial);
    RatMatrix ra = RatFromInteger(a);

    LuResult lu;
    ASSERT_EQ(LuDecompose(a, nullptr, lu), kOk) << what;
    RatMatrix l = RatFromInteger(lu.l), u = RatFromInteger(lu.u);
    ExpectEqual(RatProduct(RatFromInteger(lu.p), ra), RatProduct(l, u), what + " PA = LU");
    for (int32_t i = 0; i < rows; ++i) {
      EXPECT_EQ(l.at(i, i), Rational(1)) << what;
      for (int32_t j = i + 1; j < rows; ++j) EXPECT_TRUE(l.at(i, j).IsZero()) << what;
    }

    QrResult qr;
    ASSERT_EQ(QrDecompose(a, nullptr, qr), kOk) << what;
    RatMatrix q = RatFromInteger(qr.q), qtq = RatProduct(RatTranspose(q), q);
    ExpectEqual(RatProduct(q, RatFromInteger(qr.r)), ra, what + " QR = A");
    // Only the off-diagonal entries are checked: the exact Q keeps its columns orthogonal but not
    // of length 1, since normalizing would bring in square roots that a rational cannot hold.
    for (int32_t i = 0; i < qtq.rows; ++i)
      for (int32_t j = 0; j < qtq.cols; ++j)
        if (i != j) {
          EXPECT_TRUE(qtq.at(i, j).IsZero()) << what << " Q'Q diagonal";
        }

    SpacesResult sp;
    ASSERT_EQ(FundamentalSpaces(a, nullptr, sp), kOk) << what;
    // The three decompositions must agree on the rank, including when the last row was made
    // dependent.
    EXPECT_EQ(sp.rank, lu.rank) << what;
    EXPECT_EQ(sp.rank, qr.rank) << what;
    EXPECT_EQ(sp.row.cols, sp.rank) << what;
    EXPECT_EQ(sp.col.cols, sp.rank) << what;
    EXPECT_EQ(sp.rank + sp.nul.cols, cols) << what << " rank + nullity";
    EXPECT_EQ(sp.rank + sp.left.cols, rows) << what;
    if (sp.nul.cols) {
      EXPECT_TRUE(IsZero(RatProduct(ra, RatFromInteger(sp.nul)))) << what;
    }
    // The columns y of the left null space satisfy A'y = 0, hence the transpose.
    if (sp.left.cols) {
      EXPECT_TRUE(IsZero(RatProduct(RatTranspose(ra), RatFromInteger(sp.left)))) << what;
    }
    if (sp.nul.cols && sp.row.cols) {  // the row space is orthogonal to the null space
      EXPECT_TRUE(IsZero(RatProduct(RatTranspose(RatFromInteger(sp.row)), RatFromInteger(sp.nul))))
          << what;
    }

    // Least squares: the residual is orthogonal to the columns (normal equations), and X lies
    // in the row space (orthogonal to the null space), which makes it the least-norm one.
    TMatData b = RandomInteger(g, rows, 1 + int32_t(g() % 2));
    LsqResult ls;
    ASSERT_EQ(LeastSquares(a, b, nullptr, ls), kOk) << what;
    RatMatrix x = RatFromInteger(ls.x), residual = RatProduct(ra, x);
    RatMatrix rb = RatFromInteger(b);
    // The residual is formed in place as A X - B. Its sign affects neither the orthogonality check
    // nor the sum of squares.
    for (size_t k = 0; k < residual.a.size(); ++k) residual.a[k] -= rb.a[k];
    EXPECT_TRUE(IsZero(RatProduct(RatTranspose(ra), residual))) << what << " normal equations";
    if (sp.nul.cols) {
      EXPECT_TRUE(IsZero(RatProduct(RatTranspose(RatFromInteger(sp.nul)), x))) << what;
    }
    // One sum runs over all columns of B, so the expected value is the total for the whole
    // residual. It is compared as exact text, with no tolerance.
    Rational square;
    for (const Rational& e : residual.a) square += e * e;
    EXPECT_EQ(ls.residualSquare, square.Text()) << what;

    // Real mode on the same matrix: the same rank, and the same least-squares X and Q R = A.
    LsqResult real;
    ASSERT_EQ(LeastSquares(Reals(a), Reals(b), nullptr, real), kOk) << what;
    EXPECT_EQ(real.rank, ls.rank) << what;
    for (int64_t k = 0; k < ls.x.count(); ++k)
      EXPECT_NEAR(double(real.x.entries[size_t(k)].re), double(x.a[size_t(k)].ToReal()), 1e-12)
          << what;
    QrResult rq;
    ASSERT_EQ(QrDecompose(Reals(a), nullptr, rq), kOk) << what;
    EXPECT_EQ(rq.rank, qr.rank) << what;
    CxMatrix qrProduct = CxProduct(CxFromData(rq.q), CxFromData(rq.r));
    CxMatrix qtqReal = CxProduct(CxAdjoint(CxFromData(rq.q)), CxFromData(rq.q));
    for (int64_t k = 0; k < a.count(); ++k)
      EXPECT_NEAR(double(qrProduct.a[size_t(k)].real()), double(ra.a[size_t(k)].ToReal()), 1e-15)
          << what;
    // Unlike the exact Q, the real one must have columns of length 1, also when A is
    // rank-deficient, so a dependent column may not leave a zero column in Q.
    for (int32_t i = 0; i < qtqReal.rows; ++i)
      for (int32_t j = 0; j < qtqReal.cols; ++j)
        EXPECT_NEAR(double(std::abs(qtqReal.at(i, j))), i == j ? 1.0 : 0.0, 1e-15) << what;
  }
}

TEST(Decompositions, LuExchangesRowsOnlyWhenAPivotPlaceHoldsZero) {
  // Column 1 starts with 0, so rows 1 and 2 change places. The multipliers are then 0 and 2, which
  // turns (2, 4, 3) into (0, 2, 1); subtracting the second row once leaves zeros, hence rank 2 and
  // the last row (2, 1, 1) of L.
  TMatData a = test::IntegerMatrix(3, 3, {0, 2, 1, 1, 1, 1, 2, 4, 3});
  LuResult lu;
  ASSERT_EQ(LuDecompose(a, nullptr, lu), kOk);
  EXPECT_EQ(lu.exchanges, 1);
  ExpectEqual(RatFromInteger(lu.p),
              RatFromInteger(test::IntegerMatrix(3, 3, {0, 1, 0, 1, 0, 0, 0, 0, 1})), "P");
  ExpectEqual(RatFromInteger(lu.u),
              RatFromInteger(test::IntegerMatrix(3, 3, {1, 1, 1, 0, 2, 1, 0, 0, 0})), "U");
  ExpectEqual(RatFromInteger(lu.l),
              RatFromInteger(test::IntegerMatrix(3, 3, {1, 0, 0, 0, 1, 0, 2, 1, 1})), "L");
  // Real mode takes the largest pivot, so it exchanges for the 2 of the first column.
  LuResult real;
  ASSERT_EQ(LuDecompose(Reals(a), nullptr, real), kOk);
  EXPECT_EQ(real.p.entries[2].re, 1);  // row 1 of P A is row 3 of A
  EXPECT_EQ(real.rank, 2);
}

TEST(Decompositions, GramSchmidtOfTheClassroomBasis) {
  // (1,1,0), (1,0,1), (0,1,1): q2 = (1/2, -1/2, 1), q3 = (-2/3, 2/3, 2/3).
  TMatData a = test::IntegerMatrix(3, 3, {1, 1, 0, 1, 0, 1, 0, 1, 1});
  QrResult qr;
  ASSERT_EQ(QrDecompose(a, nullptr, qr), kOk);
  RatMatrix q = RatFromInteger(qr.q), r = RatFromInteger(qr.r);
  // Six clears the denominators 2 and 3, so the comparison needs only integers. The list runs row
  // by row; its columns are (6, 6, 0), (3, -3, 6) and (-4, 4, 4).
  const int expectedQ6[] = {6, 3, -4, 6, -3, 4, 0, 6, 4};  // Q times 6
  for (int k = 0; k < 9; ++k) EXPECT_EQ(q.a[size_t(k)] * Rational(6), Rational(expectedQ6[k])) << k;
  EXPECT_EQ(r.at(0, 1) * Rational(2), Rational(1));  // <a2, q1> / <q1, q1> = 1/2
  EXPECT_EQ(r.at(1, 2) * Rational(3), Rational(1));  // <a3, q2> / <q2, q2> = (1/2) / (3/2)
  EXPECT_EQ(qr.rank, 3);
}

TEST(Decompositions, ComplexQrIsUnitary) {
  TMatData a;
  a.kind = mkComplex;
  a.rows = 3;
  a.cols = 2;
  a.entries = {{1, 1}, {2, 0}, {0, -1}, {1, 3}, {2, 2}, {0, 1}};
  QrResult qr;
  ASSERT_EQ(QrDecompose(a, nullptr, qr), kOk);
  CxMatrix q = CxFromData(qr.q), r = CxFromData(qr.r), x = CxFromData(a);
  // The Gram matrix needs the conjugate transpose; a plain transpose would not give the identity
  // for complex orthonormal columns.
  CxMatrix product = CxProduct(q, r), gram = CxProduct(CxAdjoint(q), q);
  // The difference is taken before narrowing to double, since rounding both sides first could hide
  // or create errors larger than this bound.
  for (size_t k = 0; k < x.a.size(); ++k) EXPECT_LT(double(std::abs(product.a[k] - x.a[k])), 1e-17);
  for (int32_t i = 0; i < 2; ++i)
    for (int32_t j = 0; j < 2; ++j)
      EXPECT_LT(double(std::abs(gram.at(i, j) - Cx(i == j ? 1 : 0))), 1e-17);
  // A column of Q can be multiplied by a unit complex number if the matching row of R is
  // multiplied by its conjugate, leaving Q R unchanged. A real, nonnegative diagonal in R settles
  // that choice.
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r.at(i, i).imag(), 0);
    EXPECT_GE(r.at(i, i).real(), 0);
  }
}

TEST(Decompositions, ErrorsAndStops) {
  TMatData empty;
  LuResult lu;
  EXPECT_EQ(LuDecompose(empty, nullptr, lu), kNothingToDo);
  LsqResult ls;
  // A has two rows and B three, so A X = B has no meaning and the call must report it through its
  // status.
  EXPECT_EQ(LeastSquares(test::IntegerMatrix(2, 2, {1, 2, 3, 4}),
                         test::IntegerMatrix(3, 1, {1, 2, 3}), nullptr, ls),
            kIncompatible);
}

}  // namespace
}  // namespace tabulo
