#include "core/analysis/charpoly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/analysis/charpoly_exact.h"
#include "core/analysis/poly_roots.h"
#include "core/matrix/real/elimination.h"
#include "core/numbers/random.h"
#include "support/progress_log.h"
#include "support/seed.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

using Square = std::vector<TCplx>;

// Random matrices with small integer entries of which some diagonal entries, some whole rows and
// some repeated rows make pivots vanish, so both the shared eliminations and the swaps are used.
Square RandomAwkward(std::mt19937& gen, int n) {
  std::uniform_int_distribution<int> entry(-4, 4), pick(0, 5);
  Square a(size_t(n) * n);
  for (TCplx& z : a) z.re = entry(gen) + (pick(gen) == 0 ? 0.5L : 0);
  for (int i = 0; i < n; ++i) {
    const int kind = pick(gen);
    if (kind == 0) a[i * n + i] = CplxZero;
    if (kind == 1 && i > 0) {
      for (int j = 0; j < n; ++j) a[i * n + j] = a[(i - 1) * n + j];
    }
    if (kind == 2) {
      for (int j = 0; j < n; ++j) a[i * n + j] = CplxZero;
    }
  }
  return a;
}

TEST(CharPolyCoefficients, StopsWhenThePollerSaysS) {
  std::mt19937 gen(test::TestSeed());
  Square a = RandomAwkward(gen, 6);
  // The recurrence alone asks once per leading block, six times; the reduction may ask fewer
  // times when a column is already reduced, so the stop comes at the third question.
  test::StopAfter stop(3);
  Poly c;
  EXPECT_EQ(CharPolyCoefficients(a.data(), 6, &stop, c), kStopped);
}

// Both routes of the report's polynomial show how far they have come, up to the end.
TEST(CharPolyCoefficients, ProgressGrowsToTheEndOnBothRoutes) {
  std::mt19937 gen(test::TestSeed());
  const int n = 20;
  Square a = RandomAwkward(gen, n);
  test::ProgressLog real;
  Poly c;
  ASSERT_EQ(CharPolyCoefficients(a.data(), n, &real, c), kOk);
  EXPECT_TRUE(real.GrewToTheEnd(3));
  std::vector<TBigInt> entries(size_t(n) * n);
  for (size_t k = 0; k < entries.size(); ++k) BigFromInt(entries[k], int32_t(gen() % 19) - 9);
  test::ProgressLog exact;
  std::vector<TBigInt> coefficients;
  ASSERT_EQ(IntegerCharPoly(entries.data(), n, &exact, coefficients), kOk);
  EXPECT_TRUE(exact.GrewToTheEnd(3));
}

// A = S D S^-1 with S a product of integer shears, so A has integer entries and the eigenvalues
// of D: real ones on the diagonal, complex pairs a +- bi as 2 x 2 blocks [[a, -b], [b, a]].
struct KnownSpectrum {
  int n = 0;
  Square a;
  Poly expected;  // the product of (x - lambda) and (x^2 - 2a x + a^2 + b^2)
  std::vector<TCplx> eigenvalues;
};

Poly Times(const Poly& p, const Poly& factor) {
  Poly out(p.size() + factor.size() - 1, CplxZero);
  for (size_t i = 0; i < p.size(); ++i) {
    for (size_t j = 0; j < factor.size(); ++j) {
      out[i + j] = CplxAdd(out[i + j], CplxMul(p[i], factor[j]));
    }
  }
  return out;
}

// With `distinct`, no eigenvalue repeats.
KnownSpectrum MakeKnown(std::mt19937& gen, int n, bool shear, bool distinct) {
  std::uniform_int_distribution<int> shift(-2, 2), coin(0, 2);
  std::vector<int> pool;
  for (int v = -5; v <= 5; ++v) pool.push_back(v);
  std::shuffle(pool.begin(), pool.end(), gen);
  auto value = [&](std::mt19937& g) {
    if (!distinct) return pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(g)];
    const int v = pool.back();
    pool.pop_back();
    return v;
  };
  KnownSpectrum k;
  k.n = n;
  Square d(size_t(n) * n, CplxZero);
  k.expected = {CplxOne};
  for (int i = 0; i < n;) {
    if (i + 1 < n && coin(gen) == 0) {
      const Real re = value(gen), im = 1 + coin(gen);
      d[i * n + i] = d[(i + 1) * n + i + 1] = TCplx{re, 0};
      d[i * n + i + 1] = TCplx{-im, 0};
      d[(i + 1) * n + i] = TCplx{im, 0};
      k.expected = Times(k.expected, {CplxOne, TCplx{-2 * re, 0}, TCplx{re * re + im * im, 0}});
      k.eigenvalues.push_back(TCplx{re, im});
      k.eigenvalues.push_back(TCplx{re, -im});
      i += 2;
    } else {
      const Real re = value(gen);
      d[i * n + i] = TCplx{re, 0};
      k.expected = Times(k.expected, {CplxOne, TCplx{-re, 0}});
      k.eigenvalues.push_back(TCplx{re, 0});
      i += 1;
    }
  }
  Square s(size_t(n) * n, CplxZero), si(size_t(n) * n, CplxZero);
  for (int i = 0; i < n; ++i) s[i * n + i] = si[i * n + i] = CplxOne;
  std::uniform_int_distribution<int> index(0, n - 1);
  for (int op = 0; shear && op < 2 * n; ++op) {
    const int i = index(gen), j = index(gen);
    const Real f = shift(gen);
    if (i == j) continue;
    // S := S (I + f e_ij): column j += f column i; S^-1 := (I - f e_ij) S^-1: row i -= f row j.
    for (int r = 0; r < n; ++r) s[r * n + j].re += f * s[r * n + i].re;
    for (int c = 0; c < n; ++c) si[i * n + c].re -= f * si[j * n + c].re;
  }
  auto product = [n](const Square& x, const Square& y) {
    Square out(size_t(n) * n, CplxZero);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        for (int t = 0; t < n; ++t) out[i * n + j].re += x[i * n + t].re * y[t * n + j].re;
      }
    }
    return out;
  };
  k.a = product(product(s, d), si);
  return k;
}

TEST(CharPolyCoefficients, MatchKnownEigenvalues) {
  std::mt19937 gen(test::TestSeed());
  for (int trial = 0; trial < 40; ++trial) {
    const int n = 1 + trial % 9;
    KnownSpectrum k = MakeKnown(gen, n, true, false);
    Poly c;
    ASSERT_EQ(CharPolyCoefficients(k.a.data(), n, nullptr, c), kOk);
    ASSERT_EQ(c.size(), k.expected.size());
    Real scale = 1;
    for (const TCplx& z : k.a) scale = std::max(scale, std::fabs(z.re));
    for (size_t i = 0; i < c.size(); ++i) {
      const Real tol = 1e-12L * std::pow(scale, Real(i)) * (1 + std::fabs(k.expected[i].re));
      EXPECT_NEAR(double(c[i].re), double(k.expected[i].re), double(tol))
          << "trial " << trial << " coefficient " << i;
      EXPECT_EQ(c[i].im, 0);
    }
  }
}

// Distinct eigenvalues of a matrix similar to a diagonal or rotation-block one are all found,
// each once.
TEST(PolyAllRoots, FindDistinctKnownEigenvalues) {
  std::mt19937 gen(test::TestSeed());
  for (int trial = 0; trial < 40; ++trial) {
    const int n = 1 + trial % 8;
    KnownSpectrum k = MakeKnown(gen, n, true, true);
    Poly c;
    ASSERT_EQ(CharPolyCoefficients(k.a.data(), n, nullptr, c), kOk);
    std::vector<TCplx> roots;
    std::vector<int32_t> mult;
    int32_t unconfirmed = -1;
    ASSERT_EQ(PolyAllRoots(c, nullptr, roots, mult, unconfirmed), kOk);
    ASSERT_EQ(roots.size(), size_t(n)) << "trial " << trial;
    EXPECT_EQ(unconfirmed, 0) << "trial " << trial;
    EXPECT_EQ(mult, std::vector<int32_t>(n, 1));
    for (const TCplx& e : k.eigenvalues) {
      Real nearest = 1;
      for (const TCplx& r : roots) nearest = std::min(nearest, CplxTaxiDist(r, e));
      EXPECT_LT(double(nearest), 1e-9) << "trial " << trial;
    }
  }
}

// Repeated eigenvalues come back once each, with their multiplicities, also next to other
// roots far from a repeated root near zero.
TEST(PolyAllRoots, RepeatedEigenvaluesWithMultiplicities) {
  struct Case {
    int n;
    std::vector<long double> a;
    std::vector<long double> roots;  // real roots with their multiplicities below
    std::vector<int32_t> mult;
  } cases[] = {
      {3, {2, 0, 0, 0, 2, 0, 0, 0, 3}, {2, 3}, {2, 1}},
      {3, {1, 2, 3, 2, 4, 6, 3, 6, 9}, {0, 14}, {2, 1}},  // rank 1
      {3, {0, 0, 0, 0, 0, 0, 0, 0, 6}, {0, 6}, {2, 1}},
      {4, {0.5L, 0, 0, 0, 0, 0.5L, 0, 0, 0, 0, 0.5L, 0, 0, 0, 0, -4}, {0.5L, -4}, {3, 1}},
  };
  for (const Case& k : cases) {
    Square a;
    for (long double v : k.a) a.push_back(TCplx{v, 0});
    Poly c;
    ASSERT_EQ(CharPolyCoefficients(a.data(), k.n, nullptr, c), kOk);
    std::vector<TCplx> roots;
    std::vector<int32_t> mult;
    int32_t unconfirmed = -1;
    ASSERT_EQ(PolyAllRoots(c, nullptr, roots, mult, unconfirmed), kOk);
    ASSERT_EQ(roots.size(), k.roots.size()) << k.roots[1];
    EXPECT_EQ(unconfirmed, 0) << k.roots[1];
    for (size_t i = 0; i < k.roots.size(); ++i) {
      size_t at = 0;
      while (at + 1 < roots.size() && CplxTaxiDist(roots[at], TCplx{k.roots[i], 0}) > 1e-9L) ++at;
      EXPECT_LT(double(CplxTaxiDist(roots[at], TCplx{k.roots[i], 0})), 1e-9) << k.roots[i];
      EXPECT_EQ(mult[at], k.mult[i]) << k.roots[i];
    }
  }
}

}  // namespace
}  // namespace tabulo
