// The geometry of small matrices against facts worked out by hand, and every listed direction
// and plane checked to be invariant under the matrix itself.
#include <gtest/gtest.h>

#include <cmath>

#include "core/analysis/geometry.h"
#include "core/numbers/bigint.h"
#include "support/matrices.h"

namespace tabulo {
namespace {

// Checks that AnalyseGeometry turns a small matrix into the expected determinant, rank, invariant
// lines and planes, and that PathMatrix interpolates from its result. The tests build a TMatData,
// pass it to AnalyseGeometry and read the filled MatrixGeometry. ExpectInvariant then multiplies
// the reported directions by g.columns through Apply, so it tests the result against the columns
// stored beside it, not against the input. The columns are indexed column first, then row.
GeoVector Apply(const MatrixGeometry& g, const GeoVector& v) {
  GeoVector out(v.size(), 0);
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = 0; j < v.size(); ++j) out[i] += g.columns[j][i] * v[j];
  return out;
}

Real Dot(const GeoVector& a, const GeoVector& b) {
  Real s = 0;
  for (size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
  return s;
}

// Each invariant line is mapped onto itself with its eigenvalue; the normal of each invariant
// plane is orthogonal to the images of two vectors spanning the plane.
void ExpectInvariant(const MatrixGeometry& g, const char* name) {
  for (const InvariantLine& l : g.lines) {
    GeoVector image = Apply(g, l.direction);
    for (size_t k = 0; k < image.size(); ++k)
      EXPECT_NEAR(double(image[k]), double(l.eigenvalue * l.direction[k]), 1e-12) << name;
  }
  for (const InvariantPlane& p : g.planes) {
    const GeoVector& nv = p.normal;
    // Picks a vector orthogonal to the normal that cannot vanish. For normal (0, 0, 1) the first
    // form would give the zero vector and test nothing; the second gives (0, -1, 0).
    GeoVector u =
        std::fabs(nv[0]) > 0.1L ? GeoVector{-nv[1], nv[0], 0} : GeoVector{0, -nv[2], nv[1]};
    // The cross product of normal and u completes the basis of the plane: with (0, 0, 1) and (0,
    // -1, 0) it is (1, 0, 0).
    GeoVector w = {nv[1] * u[2] - nv[2] * u[1], nv[2] * u[0] - nv[0] * u[2],
                   nv[0] * u[1] - nv[1] * u[0]};
    // A plane that collapses to zero passes too, as a zero image is orthogonal to the normal.
    EXPECT_NEAR(double(Dot(nv, Apply(g, u))), 0, 1e-12) << name;
    EXPECT_NEAR(double(Dot(nv, Apply(g, w))), 0, 1e-12) << name;
  }
}

TEST(Geometry, FactsOfTheClassroomCases) {
  const Real c = std::sqrt(Real(0.5));
  const struct {
    const char* name;
    TMatData m;
    Real det;
    int rank;
    // A double eigenvalue with a whole plane of eigenvectors adds no line: the mirror lists only
    // -1, and its fixed plane is counted below.
    std::vector<Real> eigenvalues;  // of the invariant lines, increasing
    size_t planes;
  } cases[] = {
      {"shear", test::RealMatrix(2, 2, {1, 1, 0, 1}), 1, 2, {1}, 0},
      {"stretch and flip", test::RealMatrix(2, 2, {2, 0, 0, -1}), -2, 2, {-1, 2}, 0},
      {"quarter turn", test::RealMatrix(2, 2, {0, -1, 1, 0}), 1, 2, {}, 0},
      {"singular", test::RealMatrix(2, 2, {1, 2, 2, 4}), 0, 1, {0, 5}, 0},
      {"eighth turn", test::RealMatrix(2, 2, {c, -c, c, c}), 1, 2, {}, 0},
      {"mirror in space", test::RealMatrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, -1}), -1, 3, {-1}, 1},
      {"symmetric 1 2 11",
       test::RealMatrix(3, 3, {2, 0, 0, 0, 3, 4, 0, 4, 9}),
       22,
       3,
       {1, 2, 11},
       3},
      {"turn about z", test::RealMatrix(3, 3, {0, -1, 0, 1, 0, 0, 0, 0, 1}), 1, 3, {1}, 1},
      {"rank one in space", test::RealMatrix(3, 3, {1, 2, 3, 2, 4, 6, 3, 6, 9}), 0, 1, {14}, 1},
      {"Jordan block", test::RealMatrix(3, 3, {2, 1, 0, 0, 2, 1, 0, 0, 2}), 8, 3, {2}, 0},
  };
  for (const auto& k : cases) {
    MatrixGeometry g;
    ASSERT_EQ(AnalyseGeometry(k.m, g), kOk) << k.name;
    EXPECT_NEAR(double(g.det), double(k.det), 1e-15) << k.name;
    EXPECT_EQ(g.rank, k.rank) << k.name;
    // Must stop the test on a mismatch, because the loop below indexes the expected list by the
    // position in g.lines.
    ASSERT_EQ(g.lines.size(), k.eigenvalues.size()) << k.name;
    for (size_t i = 0; i < g.lines.size(); ++i)
      EXPECT_NEAR(double(g.lines[i].eigenvalue), double(k.eigenvalues[i]), 1e-12) << k.name;
    EXPECT_EQ(g.planes.size(), k.planes) << k.name;
    ExpectInvariant(g, k.name);
  }
}

TEST(Geometry, DirectionsAndImagesReadAsSmallWholeNumbers) {
  MatrixGeometry g;
  ASSERT_EQ(AnalyseGeometry(test::RealMatrix(2, 2, {1, 2, 2, 4}), g), kOk);
  EXPECT_EQ(g.imageDirection, (GeoVector{1, 2}));  // the plane collapses onto y = 2x
  ASSERT_EQ(g.lines.size(), 2u);
  // Exact comparison fixes sign and scale as well: (2, -1) maps to zero, and (1, 2) to (5, 10).
  EXPECT_EQ(g.lines[0].direction, (GeoVector{2, -1}));
  EXPECT_EQ(g.lines[1].direction, (GeoVector{1, 2}));
  ASSERT_EQ(AnalyseGeometry(test::RealMatrix(3, 3, {1, 2, 3, 2, 4, 6, 1, 1, 1}), g), kOk);
  EXPECT_EQ(g.rank, 2);
  // The second row is twice the first, so each column (x, y, z) satisfies 2x - y = 0.
  EXPECT_EQ(g.imageNormal, (GeoVector{2, -1, 0}));
}

TEST(Geometry, MultiplesOfTheIdentityKeepEveryDirection) {
  MatrixGeometry g;
  ASSERT_EQ(AnalyseGeometry(test::RealMatrix(3, 3, {-3, 0, 0, 0, -3, 0, 0, 0, -3}), g), kOk);
  EXPECT_TRUE(g.everyDirection);
  EXPECT_EQ(g.scalar, -3);
  EXPECT_NEAR(double(g.det), -27, 0);
  ASSERT_EQ(AnalyseGeometry(test::RealMatrix(2, 2, {0, 0, 0, 0}), g), kOk);
  EXPECT_TRUE(g.everyDirection);
  EXPECT_EQ(g.rank, 0);
}

TEST(Geometry, IntegerMatricesOverTheirDenominatorAreExact) {
  // (1/3) [[4, 1], [2, 3]]: eigenvalues 2/3 and 5/3, a repeated one in the second case.
  TMatData m;
  m.kind = mkInteger;
  m.rows = m.cols = 2;
  // Four numerators row by row, then the common denominator 3.
  m.integers.resize(5);
  const int numerators[] = {4, 1, 2, 3, 3};
  for (int k = 0; k < 5; ++k) BigFromInt(m.integers[size_t(k)], numerators[k]);
  MatrixGeometry g;
  ASSERT_EQ(AnalyseGeometry(m, g), kOk);
  // The denominator enters once per row: (4·3 - 1·2) / 3² = 10/9.
  EXPECT_NEAR(double(g.det), 10.0 / 9, 1e-15);
  ASSERT_EQ(g.lines.size(), 2u);
  EXPECT_EQ(g.lines[0].direction, (GeoVector{1, -2}));
  EXPECT_EQ(g.lines[1].direction, (GeoVector{1, 1}));
  ExpectInvariant(g, "integer");
}

TEST(Geometry, OnlySmallSquareRealOrIntegerMatrices) {
  MatrixGeometry g;
  TMatData wide = test::RealMatrix(2, 2, {1, 2, 3, 4});
  // Four entries still fill a 4 by 1 shape, so only the shape can cause the refusal.
  wide.cols = 1;
  wide.rows = 4;
  EXPECT_EQ(AnalyseGeometry(wide, g), kNotAMatrix);
  EXPECT_EQ(AnalyseGeometry(test::RealMatrix(1, 1, {5}), g), kNotAMatrix);
  TMatData complex = test::RealMatrix(2, 2, {1, 0, 0, 1});
  complex.kind = mkComplex;
  EXPECT_EQ(AnalyseGeometry(complex, g), kNotAMatrix);
}

TEST(Geometry, PathRunsFromTheIdentityToTheMatrix) {
  MatrixGeometry g;
  ASSERT_EQ(AnalyseGeometry(test::RealMatrix(2, 2, {3, 1, 0, 5}), g), kOk);
  EXPECT_EQ(PathMatrix(g, 0), (std::vector<Real>{1, 0, 0, 1}));
  // Halfway, each entry is the mean of identity and matrix: (1 + 3) / 2 = 2 and (1 + 5) / 2 = 3.
  // These values are exact in binary, so equality needs no tolerance.
  EXPECT_EQ(PathMatrix(g, 0.5L), (std::vector<Real>{2, 0.5L, 0, 3}));
  EXPECT_EQ(PathMatrix(g, 1), (std::vector<Real>{3, 1, 0, 5}));
}

}  // namespace
}  // namespace tabulo
