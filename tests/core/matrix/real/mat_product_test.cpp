#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "core/matrix/real/mat_ops.h"
#include "core/matrix/real/mat_product_split.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using Fill = std::function<Real(std::mt19937&)>;

TMatData RealMatrix(std::mt19937& gen, int32_t rows, int32_t cols, const Fill& fill) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkReal, rows, cols), kOk);
  for (TCplx& z : m.entries) z.re = fill(gen);
  return m;
}

// The definition: for each entry the running sum from t = 0 up, on the x87 unit.
std::vector<Real> Reference(const TMatData& a, const TMatData& b) {
  std::vector<Real> r(size_t(a.rows) * b.cols);
  for (int32_t i = 0; i < a.rows; ++i) {
    for (int32_t j = 0; j < b.cols; ++j) {
      Real s = 0;
      for (int32_t t = 0; t < a.cols; ++t) s += a.at(i, t).re * b.at(t, j).re;
      r[size_t(i) * b.cols + j] = s;
    }
  }
  return r;
}

bool SameBits(Real x, Real y) {
  return std::memcmp(&x, &y, 10) == 0;
}

// Counts the entries of a * b that differ in any bit from the definition.
int Mismatches(const TMatData& a, const TMatData& b) {
  TMatData p;
  Status s = MatProduct(p, a, b);
  EXPECT_TRUE(s == kOk || s == errRange);
  const std::vector<Real> expected = Reference(a, b);
  int wrong = 0;
  for (size_t k = 0; k < expected.size(); ++k) {
    wrong += !SameBits(p.entries[k].re, expected[k]) || p.entries[k].im != 0;
  }
  return wrong;
}

Real Uniform(std::mt19937& gen) {
  return std::uniform_real_distribution<double>(-1, 1)(gen);
}

// Values with all 64 mantissa bits in use, as an inverse produces them.
Real Extended(std::mt19937& gen) {
  return Uniform(gen) / 3 + Uniform(gen) * 0x1p-40L;
}

// Odd 64-bit mantissas times small odd integers: exact products end just past the 64th bit, so
// many of them are ties or lie next to a rounding boundary.
Real NearTie(std::mt19937& gen) {
  const uint64_t m = (std::uniform_int_distribution<uint64_t>()(gen) | 1) | (uint64_t(1) << 63);
  return std::ldexp(Real(m), -63) * (gen() % 2 ? 1 : -1);
}
Real SmallOdd(std::mt19937& gen) {
  return Real(2 * (gen() % 8) + 1) / (gen() % 2 ? 1 : 3);
}

// Square roots of two, slightly moved: products fall right next to 2, where the grid changes.
Real NearRootTwo(std::mt19937& gen) {
  return std::sqrt(2.0L) * (1 + Real(int(gen() % 64) - 32) * 0x1p-62L);
}

Real WithZeros(std::mt19937& gen) {
  return gen() % 5 == 0 ? 0 : Extended(gen);
}

// Magnitudes from 2^-700 to 2^700, outside the vector kernel's range in part.
Real WideRange(std::mt19937& gen) {
  return std::ldexp(Extended(gen), int(gen() % 1400) - 700);
}

TEST(RealProduct, EqualsTheDefinitionBitForBit) {
  std::mt19937 gen(test::TestSeed());
  // Sizes around the panel width 4, the 8 terms in flight in the vector kernel, and 1 x n, n x 1.
  const int32_t shapes[][3] = {{1, 1, 1},   {1, 37, 1},  {37, 1, 5},  {3, 7, 4},
                               {5, 8, 3},   {6, 9, 9},   {2, 17, 13}, {9, 64, 7},
                               {1, 40, 33}, {33, 40, 1}, {4, 300, 6}, {11, 5, 10}};
  const std::pair<const char*, Fill> kinds[] = {
      {"uniform", Uniform}, {"extended", Extended},    {"wide range", WideRange},
      {"zeros", WithZeros}, {"root two", NearRootTwo},
  };
  for (const auto& shape : shapes) {
    for (const auto& [name, fill] : kinds) {
      TMatData a = RealMatrix(gen, shape[0], shape[1], fill);
      TMatData b = RealMatrix(gen, shape[1], shape[2], fill);
      EXPECT_EQ(Mismatches(a, b), 0)
          << name << " " << shape[0] << "x" << shape[1] << "x" << shape[2];
    }
    TMatData a = RealMatrix(gen, shape[0], shape[1], NearTie);
    TMatData b = RealMatrix(gen, shape[1], shape[2], SmallOdd);
    EXPECT_EQ(Mismatches(a, b), 0) << "ties " << shape[0] << "x" << shape[1] << "x" << shape[2];
    EXPECT_EQ(Mismatches(b, RealMatrix(gen, shape[2], shape[0], NearTie)), 0) << "ties, swapped";
  }
}

TEST(RealProduct, EntriesBeyondDoublesAndSpecialValues) {
  std::mt19937 gen(test::TestSeed());
  TMatData a = RealMatrix(gen, 7, 12, Extended), b = RealMatrix(gen, 12, 6, Extended);
  a.at(3, 5).re = 1e400L;  // no pair holds it: every entry goes through 80-bit loads
  EXPECT_EQ(Mismatches(a, b), 0);
  a.at(3, 5).re = 0x1p-1000L;  // a pair, but its low part would be lost: 80-bit loads again
  EXPECT_EQ(Mismatches(a, b), 0);
  a.at(3, 5).re = 1e300L;  // a pair outside the vector kernel's range
  EXPECT_EQ(Mismatches(a, b), 0);
  a.at(3, 5).re = INFINITY;
  b.at(5, 2).re = NAN;
  TMatData p;
  ASSERT_EQ(MatProduct(p, a, b), errRange);
  const std::vector<Real> expected = Reference(a, b);
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_TRUE(SameBits(p.entries[k].re, expected[k]) ||
                (std::isnan(p.entries[k].re) && std::isnan(expected[k])))
        << k;
  }
}

// x as the pair the product's packing makes of it.
SplitEntry Pair(Real x) {
  SplitEntry e;
  e.hi = double(x);
  e.lo = double(x - Real(e.hi));
  e.rho = e.lo / e.hi;
  EXPECT_EQ(Real(e.hi) + Real(e.lo), x);
  return e;
}

// A panel of the vector kernel's layout from four columns of values.
std::vector<double> Panel(const std::vector<Real>& b, size_t inner) {
  std::vector<double> panel(inner * 2 * kPanelWidth);
  for (size_t t = 0; t < inner; ++t) {
    for (size_t k = 0; k < kPanelWidth; ++k) {
      const SplitEntry e = Pair(b[t * kPanelWidth + k]);
      panel[t * 2 * kPanelWidth + k] = e.hi;
      panel[t * 2 * kPanelWidth + kPanelWidth + k] = e.lo;
    }
  }
  return panel;
}

// The kernel either vouches for its sums and has them exactly, or refuses; on ordinary data it
// must not refuse, or the product would quietly fall back to the slow path.
TEST(SplitDot4, ExactWhenItAnswersAndAnswersOrdinaryData) {
  if (!SplitKernelAvailable()) GTEST_SKIP() << "no AVX2 and FMA here";
  std::mt19937 gen(test::TestSeed());
  struct Case {
    Fill x, b;
    bool ordinary;
  };
  const Case cases[] = {{Extended, Extended, true},
                        {Uniform, Uniform, true},
                        {NearTie, SmallOdd, false},
                        {NearRootTwo, NearRootTwo, false}};
  int refused = 0;
  for (size_t inner : {1, 7, 8, 9, 16, 100}) {
    for (const Case& c : cases) {
      std::vector<Real> x(inner), b(inner * kPanelWidth);
      for (Real& v : x) v = c.x(gen);
      for (Real& v : b) v = c.b(gen);
      std::vector<SplitEntry> row(inner);
      for (size_t t = 0; t < inner; ++t) row[t] = Pair(x[t]);
      const std::vector<double> panel = Panel(b, inner);
      Real s[kPanelWidth];
      const bool answered = SplitDot4(row.data(), panel.data(), inner, s);
      EXPECT_TRUE(answered || !c.ordinary) << inner;
      refused += !answered;
      if (!answered) continue;
      for (size_t k = 0; k < kPanelWidth; ++k) {
        Real expected = 0;
        for (size_t t = 0; t < inner; ++t) expected += x[t] * b[t * kPanelWidth + k];
        EXPECT_TRUE(SameBits(s[k], expected)) << inner << " column " << k;
      }
    }
  }
  EXPECT_GT(refused, 0);  // the tie and power-of-two cases do get refused
}

// Exact ties just below a power of two: x = m 2^-64 with m odd and 3m just under 2^65, times
// 3/2, is an odd multiple of 2^-65 below 1, half-way on the grid of [1/2, 1), while the double
// product of the high parts rounds up to 1 itself, whose binade has a grid twice as coarse. Only
// the kernel's refusal near powers of two keeps it from rounding such a tie on the wrong grid.
TEST(SplitDot4, TiesBelowAPowerOfTwoAreRoundedOnTheirOwnGrid) {
  if (!SplitKernelAvailable()) GTEST_SKIP() << "no AVX2 and FMA here";
  const uint64_t third = 12297829382473034409u;  // the odd m nearest below 2^65 / 3
  for (size_t inner : {1, 8}) {
    for (uint64_t k = 0; k < 64; k += 2) {
      std::vector<Real> x(inner), b(inner * kPanelWidth);
      for (size_t t = 0; t < inner; ++t) {
        x[t] = std::ldexp(Real(third - k - 2 * t), -64) * (t % 2 ? -1 : 1);
      }
      const Real factors[kPanelWidth] = {1.5L, -1.5L, 0.75L, 3};
      for (size_t t = 0; t < inner; ++t) {
        for (size_t c = 0; c < kPanelWidth; ++c) b[t * kPanelWidth + c] = factors[c];
      }
      std::vector<SplitEntry> row(inner);
      for (size_t t = 0; t < inner; ++t) row[t] = Pair(x[t]);
      const std::vector<double> panel = Panel(b, inner);
      Real s[kPanelWidth];
      if (!SplitDot4(row.data(), panel.data(), inner, s)) continue;
      for (size_t c = 0; c < kPanelWidth; ++c) {
        Real expected = 0;
        for (size_t t = 0; t < inner; ++t) expected += x[t] * b[t * kPanelWidth + c];
        EXPECT_TRUE(SameBits(s[c], expected)) << inner << " k " << k << " column " << c;
      }
    }
  }
}

}  // namespace
}  // namespace tabulo
