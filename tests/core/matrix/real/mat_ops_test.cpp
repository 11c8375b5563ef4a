/*
 * Tests matrix products, entrywise operations, transposing, joining, scaling and powers on real
 * and complex matrices. Operations write into an out matrix and return a status, and several tests
 * pass an operand as out to show that this is allowed. Products are held against a plain triple
 * loop, exactly, while powers of larger matrices are compared within a tolerance. A range error
 * differs from the other failures checked here: the product is still delivered.
 */
#include "core/matrix/real/mat_ops.h"

#include <gtest/gtest.h>

#include <random>

#include "support/seed.h"

namespace tabulo {
namespace {

// Values fill the matrix row by row, and there must be no more of them than rows * cols, as the
// index is not checked. EXPECT is used because ASSERT cannot leave a function that returns a
// value.
TMatData Make(MatKind kind, int32_t rows, int32_t cols, std::initializer_list<TCplx> values) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, kind, rows, cols), kOk);
  size_t i = 0;
  for (const TCplx& z : values) m.entries[i++] = z;
  return m;
}

TMatData RealM(int32_t rows, int32_t cols, std::initializer_list<TCplx> values) {
  return Make(mkReal, rows, cols, values);
}

TMatData Random(std::mt19937& gen, MatKind kind, int32_t rows, int32_t cols) {
  std::uniform_int_distribution<int> d(-9, 9);
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, kind, rows, cols), kOk);
  // Quarters and eighths of small integers are exact in binary, so short sums of their products
  // carry no rounding.
  for (TCplx& z : m.entries) z = {d(gen) / 4.0L, kind == mkComplex ? d(gen) / 8.0L : 0};
  return m;
}

// The product as its definition reads, for comparison.
TMatData Naive(const TMatData& a, const TMatData& b) {
  TMatData r;
  EXPECT_EQ(MakeMatrix(r, a.kind == mkComplex || b.kind == mkComplex ? mkComplex : mkReal, a.rows,
                       b.cols),
            kOk);
  for (int32_t i = 0; i < a.rows; ++i) {
    for (int32_t j = 0; j < b.cols; ++j) {
      TCplx sum = CplxZero;
      // Terms are added with t rising from 0. The exact comparisons depend on this order once
      // entries are inexact.
      for (int32_t t = 0; t < a.cols; ++t) sum = CplxAdd(sum, CplxMul(a.at(i, t), b.at(t, j)));
      r.at(i, j) = sum;
    }
  }
  return r;
}

TEST(MatProduct, SmallRealAndComplex) {
  TMatData a = RealM(2, 3, {{1}, {2}, {3}, {4}, {5}, {6}});
  TMatData b = RealM(3, 2, {{7}, {8}, {9}, {10}, {11}, {12}});
  TMatData p;
  ASSERT_EQ(MatProduct(p, a, b), kOk);
  EXPECT_EQ(p.rows, 2);
  EXPECT_EQ(p.cols, 2);
  EXPECT_EQ(p.kind, mkReal);
  // The first entry is 1 * 7 + 2 * 9 + 3 * 11 = 58.
  EXPECT_EQ(p.entries, (std::vector<TCplx>{{58}, {64}, {139}, {154}}));

  TMatData c = Make(mkComplex, 1, 2, {{1, 1}, {0, 2}});
  TMatData d = Make(mkComplex, 2, 1, {{1, -1}, {3, 0}});
  ASSERT_EQ(MatProduct(p, c, d), kOk);
  EXPECT_EQ(p.entries, (std::vector<TCplx>{{2, 6}}));  // (1+i)(1-i) + 2i*3

  // A 2 x 3 matrix cannot multiply itself, since 3 columns would meet 2 rows.
  EXPECT_EQ(MatProduct(p, a, a), kIncompatible);
  EXPECT_EQ(p.rows, 1);  // unchanged on failure
}

TEST(MatProduct, BlockedRealProductMatchesDefinitionExactly) {
  std::mt19937 gen(test::TestSeed());
  for (auto [r, k, c] : {std::tuple{37, 45, 70}, std::tuple{1, 1, 1}, std::tuple{3, 64, 33}}) {
    TMatData a = Random(gen, mkReal, r, k), b = Random(gen, mkReal, k, c);
    for (TCplx& z : a.entries) z.re = z.re / 3;     // inexact values make the summation order show
    if (b.entries[0].re == 0) b.entries[0].re = 1;  // so that 1e400 below meets a factor
    TMatData p;
    ASSERT_EQ(MatProduct(p, a, b), kOk);
    EXPECT_EQ(p.entries, Naive(a, b).entries) << r << "x" << k << "x" << c;
    a.entries[0].re = 1e400L;  // beyond a double: the product reads the 80-bit values instead
    // The status reports the range, yet p must hold the full product, equal to the definition in
    // each entry.
    ASSERT_EQ(MatProduct(p, a, b), errRange);
    EXPECT_EQ(p.entries, Naive(a, b).entries) << r << "x" << k << "x" << c << " with 1e400";
  }
  // One complex operand is enough to make the result complex.
  TMatData a = Random(gen, mkComplex, 9, 5), b = Random(gen, mkReal, 5, 4), p;
  ASSERT_EQ(MatProduct(p, a, b), kOk);
  EXPECT_EQ(p.kind, mkComplex);
  EXPECT_EQ(p.entries, Naive(a, b).entries);
}

TEST(MatProduct, OverflowIsReportedButTheProductKept) {
  TMatData a = RealM(1, 1, {{2e9L}});
  TMatData p;
  // 2e9 squared is 4e18, which a Real holds easily, so the range applied here is much narrower
  // than that of the type.
  EXPECT_EQ(MatProduct(p, a, a), errRange);
  EXPECT_EQ(p.entries[0].re, 4e18L);
  ASSERT_EQ(MatProduct(a, a, RealM(1, 1, {{3}})), kOk);  // out may be an operand
  EXPECT_EQ(a.entries[0].re, 6e9L);
}

TEST(MatOps, EntrywiseTransposeJoinScale) {
  TMatData a = RealM(2, 3, {{1}, {2}, {3}, {4}, {5}, {6}});
  TMatData b = RealM(2, 1, {{7}, {8}});
  TMatData r;
  ASSERT_EQ(MatSum(r, a, a), kOk);
  EXPECT_EQ(r.entries[5].re, 12);
  // r is both operand and result: (a + a) - a gives a back.
  ASSERT_EQ(MatDifference(r, r, a), kOk);
  EXPECT_EQ(r.entries, a.entries);
  EXPECT_EQ(MatSum(r, a, b), kIncompatible);

  ASSERT_EQ(MatTranspose(r, a), kOk);
  EXPECT_EQ(r.rows, 3);
  EXPECT_EQ(r.cols, 2);
  EXPECT_EQ(r.entries, (std::vector<TCplx>{{1}, {4}, {2}, {5}, {3}, {6}}));

  // Joining puts b to the right of a, so each row of a is followed by that row of b and the row
  // counts must agree.
  ASSERT_EQ(MatJoin(r, a, b), kOk);
  EXPECT_EQ(r.cols, 4);
  EXPECT_EQ(r.entries, (std::vector<TCplx>{{1}, {2}, {3}, {7}, {4}, {5}, {6}, {8}}));
  EXPECT_EQ(MatJoin(r, a, RealM(1, 1, {{1}})), kIncompatible);

  ASSERT_EQ(MatScale(a, {0, 1}, a), kOk);  // in place
  EXPECT_EQ(a.entries[1], (TCplx{0, 2}));

  // r last held a real matrix of another shape, so kind and size must both be set anew.
  ASSERT_EQ(SetIdentity(r, mkComplex, 3), kOk);
  EXPECT_EQ(r.kind, mkComplex);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(r.at(i, j), i == j ? CplxOne : CplxZero);
  }
}

TEST(MatPower, ZeroExponentGivesIdentityEvenForSingular) {
  TMatData m = RealM(2, 2, {{1}, {2}, {2}, {4}}), r;
  // The matrix is singular, 1 * 4 - 2 * 2 = 0, but a zero exponent needs no inverse; the exponent
  // -1 below does and fails.
  ASSERT_EQ(MatPower(r, m, {0, 5}), kOk);  // the imaginary part is not looked at
  EXPECT_EQ(r.entries, (std::vector<TCplx>{{1}, {0}, {0}, {1}}));
  EXPECT_EQ(MatPower(r, m, {-1}), kDivisionByZero);
  EXPECT_EQ(MatPower(r, m, {1.5L}), kIntegerExpected);
  EXPECT_EQ(MatPower(r, RealM(1, 2, {{1}, {1}}), {2}), kIncompatible);
}

TEST(MatPower, SquaringEqualsRepeatedProducts) {
  std::mt19937 gen(test::TestSeed());
  TMatData m = Random(gen, mkComplex, 4, 4);
  // 1 and 2 have a single binary digit set, 5 = 4 + 1 and 13 = 8 + 4 + 1 have several, so both
  // plain squares and combined powers occur.
  for (int k : {1, 2, 5, 13}) {
    TMatData expected, r;
    ASSERT_EQ(SetIdentity(expected, mkComplex, 4), kOk);
    for (int i = 0; i < k; ++i) expected = Naive(expected, m);
    ASSERT_EQ(MatPower(r, m, {tabulo::Real(k)}), kOk);
    for (size_t i = 0; i < r.entries.size(); ++i) {
      // Grouping the factors differently rounds differently, and entries grow with k, so the
      // tolerance scales with the expected size; the added 1 keeps it useful near zero.
      EXPECT_NEAR(double(r.entries[i].re), double(expected.entries[i].re),
                  1e-12 * (1 + std::fabs(double(expected.entries[i].re))));
      EXPECT_NEAR(double(r.entries[i].im), double(expected.entries[i].im),
                  1e-12 * (1 + std::fabs(double(expected.entries[i].im))));
    }
  }
}

TEST(MatPower, NegativeExponentPowersTheInverse) {
  TMatData m = RealM(2, 2, {{2}, {1}, {1}, {1}}), r;
  ASSERT_EQ(MatPower(r, m, {-2}), kOk);  // (1/M)^2 = [[1,-1],[-1,2]]^2
  // Row by row: 1 + 1 = 2, -1 - 2 = -3 and 1 + 4 = 5.
  std::vector<TCplx> expected{{2}, {-3}, {-3}, {5}};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(double(r.entries[i].re), double(expected[i].re), 1e-15);
}

TEST(MatPower, OverflowGivesRangeError) {
  TMatData m = RealM(1, 1, {{10}}), r;
  // 10^18 is still accepted and 10^19 is not, which brackets the limit for powers.
  EXPECT_EQ(MatPower(r, m, {18}), kOk);
  EXPECT_EQ(MatPower(r, m, {19}), errRange);
}

}  // namespace
}  // namespace tabulo
