// Eigenvectors and diagonalisation checked by A v = lambda v and P D P^-1 = A, exactly in
// integer mode, on matrices built with a known spectrum: P J P^-1 with a unimodular P.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/analysis/eigen.h"
#include "core/analysis/numeric_matrix.h"
#include "core/analysis/rational_matrix.h"
#include "support/matrices.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// A unimodular matrix: a product of row additions with small multiples, so its inverse is whole.
RatMatrix Unimodular(std::mt19937& g, int32_t n) {
  RatMatrix p = RatIdentity(n);
  for (int step = 0; step < 3 * n; ++step) {
    int32_t i = int32_t(g() % n), j = int32_t(g() % n);
    if (i == j) continue;
    Rational f(int32_t(g() % 5) - 2);
    for (int32_t c = 0; c < n; ++c) p.at(i, c) += f * p.at(j, c);
  }
  return p;
}

// P J P^-1 for a Jordan matrix J of the given blocks (value, size).
TMatData Similar(std::mt19937& g, const std::vector<std::pair<int, int>>& blocks) {
  int32_t n = 0;
  for (auto [value, size] : blocks) n += size;
  RatMatrix j(n, n);
  int32_t at = 0;
  for (auto [value, size] : blocks)
    for (int32_t k = 0; k < size; ++k, ++at) {
      j.at(at, at) = value;
      if (k + 1 < size) j.at(at, at + 1) = 1;
    }
  RatMatrix p = Unimodular(g, n);
  TMatData out;
  EXPECT_EQ(RationalGuard(nullptr,
                          [&] { out = RatToInteger(RatProduct(RatProduct(p, j), RatInverse(p))); }),
            kOk);
  return out;
}

void ExpectEigenpairsExact(const TMatData& a, const EigenResult& r, const std::string& what) {
  RatMatrix x = RatFromInteger(a), v = RatFromInteger(r.vectors);
  int32_t column = 0;
  for (const Eigenvalue& e : r.values)
    for (int32_t k = 0; k < e.geometric; ++k, ++column)
      for (int32_t i = 0; i < a.rows; ++i) {
        Rational av;
        for (int32_t t = 0; t < a.rows; ++t) av += x.at(i, t) * v.at(t, column);
        EXPECT_EQ(av, e.exact * v.at(i, column)) << what;
      }
}

TEST(Eigen, KnownSpectraFromSimilarJordanMatrices) {
  uint32_t seed = test::TestSeed();
  std::mt19937 g(seed);
  const struct {
    std::vector<std::pair<int, int>> blocks;
    bool diagonalizable;
  } cases[] = {
      {{{1, 1}, {2, 1}, {-3, 1}}, true},
      {{{2, 1}, {2, 1}, {5, 1}}, true},           // a repeated eigenvalue with two vectors
      {{{2, 2}, {5, 1}}, false},                  // a Jordan block: one vector for 2
      {{{0, 1}, {0, 1}, {4, 1}, {-1, 1}}, true},  // singular
      {{{3, 3}}, false},
  };
  for (const auto& c : cases) {
    TMatData a = Similar(g, c.blocks);
    std::string what = "seed " + std::to_string(seed);
    EigenResult r;
    ASSERT_EQ(Eigenvectors(a, nullptr, r), kOk) << what;
    int32_t algebraic = 0;
    for (const Eigenvalue& e : r.values) {
      EXPECT_FALSE(e.exactText.empty()) << what;
      EXPECT_TRUE(e.vectorsHere) << what;
      EXPECT_LE(e.geometric, e.algebraic) << what;
      algebraic += e.algebraic;
    }
    EXPECT_EQ(algebraic, a.rows) << what;
    ExpectEigenpairsExact(a, r, what);
    Diagonalization d;
    ASSERT_EQ(Diagonalize(a, nullptr, d), kOk) << what;
    EXPECT_EQ(d.diagonalizable, c.diagonalizable) << what;
    if (d.diagonalizable) {
      RatMatrix p = RatFromInteger(d.p), product;
      ASSERT_EQ(
          RationalGuard(
              nullptr,
              [&] { product = RatProduct(RatProduct(p, RatFromInteger(d.d)), RatInverse(p)); }),
          kOk);
      EXPECT_TRUE(product.a == RatFromInteger(a).a) << what << " P D P^-1 = A";
    }
    // Real mode on the same matrix finds the same eigenvalues and vectors that satisfy A v = lv.
    TMatData real;
    real.kind = mkReal;
    real.rows = real.cols = a.rows;
    for (const Rational& q : RatFromInteger(a).a) real.entries.push_back({q.ToReal(), 0});
    EigenResult rr;
    ASSERT_EQ(Eigenvectors(real, nullptr, rr), kOk) << what;
    ASSERT_EQ(rr.values.size(), r.values.size()) << what;
    CxMatrix x = CxFromData(real), v = CxFromData(rr.vectors), av = CxProduct(x, v);
    int32_t column = 0;
    for (size_t i = 0; i < rr.values.size(); ++i) {
      EXPECT_NEAR(double(rr.values[i].value.re), double(r.values[i].value.re), 1e-6) << what;
      EXPECT_EQ(rr.values[i].geometric, r.values[i].geometric) << what;
      for (int32_t k = 0; k < rr.values[i].geometric; ++k, ++column)
        for (int32_t row = 0; row < x.rows; ++row)
          EXPECT_LT(
              double(std::abs(av.at(row, column) - Cx(rr.values[i].value.re) * v.at(row, column))),
              1e-6)
              << what;
    }
  }
}

TEST(Eigen, ClassroomCases) {
  EigenResult r;
  ASSERT_EQ(Eigenvectors(test::IntegerMatrix(3, 3, {2, 0, 0, 0, 3, 4, 0, 4, 9}), nullptr, r), kOk);
  ASSERT_EQ(r.values.size(), 3u);
  EXPECT_EQ(r.values[0].exactText, "1");
  EXPECT_EQ(r.values[1].exactText, "2");
  EXPECT_EQ(r.values[2].exactText, "11");
  RatMatrix v = RatFromInteger(r.vectors);
  EXPECT_EQ(v.at(1, 0), Rational(-2));  // (0, -2, 1) for 1: whole numbers without a factor
  EXPECT_EQ(v.at(2, 0), Rational(1));

  Diagonalization d;
  ASSERT_EQ(Diagonalize(test::IntegerMatrix(2, 2, {1, 1, 0, 1}), nullptr, d), kOk);
  EXPECT_FALSE(d.diagonalizable);
  EXPECT_EQ(d.shortValue.geometric, 1);
  EXPECT_EQ(d.shortValue.algebraic, 2);

  // x^2 - 2: irrational eigenvalues are listed without vectors in integer mode.
  ASSERT_EQ(Eigenvectors(test::IntegerMatrix(2, 2, {0, 2, 1, 0}), nullptr, r), kOk);
  ASSERT_EQ(r.values.size(), 2u);
  EXPECT_FALSE(r.values[0].vectorsHere);
  EXPECT_NEAR(double(r.values[1].value.re), std::sqrt(2.0), 1e-15);
  EXPECT_EQ(r.vectors.count(), 0);

  // Complex mode computes the vectors of a quarter turn.
  TMatData turn;
  turn.kind = mkComplex;
  turn.rows = turn.cols = 2;
  turn.entries = {{0, 0}, {-1, 0}, {1, 0}, {0, 0}};
  ASSERT_EQ(Eigenvectors(turn, nullptr, r), kOk);
  ASSERT_EQ(r.values.size(), 2u);
  EXPECT_TRUE(r.values[0].vectorsHere);
  EXPECT_EQ(r.vectors.cols, 2);
  ASSERT_EQ(Diagonalize(turn, nullptr, d), kOk);
  EXPECT_TRUE(d.diagonalizable);
}

TEST(Eigen, ErrorsAndAFractionalMatrix) {
  EigenResult r;
  TMatData wide;
  ASSERT_EQ(MakeMatrix(wide, mkInteger, 2, 3), kOk);
  EXPECT_EQ(Eigenvectors(wide, nullptr, r), kNotAMatrix);
  // (1/2) [[4, 1], [2, 3]]: eigenvalues 1 and 5/2.
  TMatData half = test::IntegerMatrix(2, 2, {4, 1, 2, 3});
  BigFromInt(half.denom(), 2);
  ASSERT_EQ(Eigenvectors(half, nullptr, r), kOk);
  ASSERT_EQ(r.values.size(), 2u);
  EXPECT_EQ(r.values[0].exactText, "1");
  EXPECT_EQ(r.values[1].exactText, "5/2");
  ExpectEigenpairsExact(half, r, "half");
}

}  // namespace
}  // namespace tabulo
