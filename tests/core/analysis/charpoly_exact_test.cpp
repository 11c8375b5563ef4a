/*
 * Checks the exact characteristic polynomial of integer matrices and the roots found from
 * polynomials. The coefficients are compared with determinants computed another way, exactly for
 * small orders and modulo a prime for order 100. The roots are compared with known eigenvalues or
 * with the trace, the trace of the square and the determinant. Random matrices come from one seed,
 * which the failure labels print so that a case can be repeated.
 */
#include "core/analysis/charpoly_exact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "core/analysis/generators.h"
#include "core/analysis/poly_roots.h"
#include "core/matrix/exact/exact.h"
#include "core/numbers/random.h"
#include "support/seed.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

using Ints = std::vector<int64_t>;

TBigInt Int(int64_t v) {
  TBigInt x;
  EXPECT_EQ(BigFromText(std::to_string(v), x), kOk);
  return x;
}

// Entries are given row by row. The matrix type keeps a common denominator, which must be set to 1
// for the entries to stand for plain integers.
TMatData IntegerMatrix(int n, const std::vector<TBigInt>& entries) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, n, n), kOk);
  for (size_t e = 0; e < entries.size(); ++e) m.integers[e] = entries[e];
  BigFromInt(m.denom(), 1);
  return m;
}

// det(kI - A) by the exact inverse's determinant (0 when kI - A is singular).
TBigInt ExactCharValue(int n, const std::vector<TBigInt>& a, int32_t k) {
  std::vector<TBigInt> shifted(a.size());
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const size_t e = size_t(i) * n + j;
      TBigInt v = i == j ? Int(k) : TBigInt();
      EXPECT_EQ(BigSub(shifted[e], v, a[e]), kOk);
    }
  }
  TMatData inverse;
  TBigInt num, den;
  const Status s = ExactInverse(nullptr, IntegerMatrix(n, shifted), inverse, num, den);
  // A singular matrix is reported as a division by zero, which here is a valid outcome meaning
  // determinant 0. An integer matrix has an integer determinant, so the numerator is enough.
  EXPECT_TRUE(s == kOk || s == kDivisionByZero);
  return s == kOk ? num : TBigInt();
}

// Horner's rule, with the coefficient of the highest power first. For {1, -5} at 3 the sum goes 0,
// 1, then 1 * 3 - 5 = -2.
TBigInt Evaluate(const std::vector<TBigInt>& c, int32_t k) {
  TBigInt acc, product, kk = Int(k);
  for (const TBigInt& x : c) {
    EXPECT_EQ(BigMul(nullptr, product, acc, kk), kOk);
    EXPECT_EQ(BigAdd(acc, product, x), kOk);
  }
  return acc;
}

// The polynomial agrees with det(kI - A) at n + 1 integers, which fixes all n + 1 coefficients.
void ExpectCharPoly(int n, const std::vector<TBigInt>& a, const std::string& label) {
  std::vector<TBigInt> c;
  ASSERT_EQ(IntegerCharPoly(a.data(), n, nullptr, c), kOk) << label;
  ASSERT_EQ(c.size(), size_t(n) + 1) << label;
  // The range holds n + 1 integers around 0, for even and odd n alike: n = 5 gives -2 to 3, six
  // points.
  for (int32_t k = -n / 2; k <= n - n / 2; ++k) {
    EXPECT_EQ(BigToString(Evaluate(c, k)), BigToString(ExactCharValue(n, a, k)))
        << label << " at " << k;
  }
}

std::vector<TBigInt> FromInts(const Ints& v) {
  std::vector<TBigInt> out;
  for (int64_t x : v) out.push_back(Int(x));
  return out;
}

// P J P^-1 for a random unimodular P (from the generator, seeded from gen) and the integer J.
std::vector<TBigInt> Similar(std::mt19937& gen, int n, const Ints& j) {
  // The matrix generator has its own random state, so it is seeded from gen to keep the whole run
  // repeatable from the test seed.
  SeedRandom(uint32_t(gen()));
  const GeneratorResult p = RandomUnimodular(std::to_string(n));
  EXPECT_EQ(p.status, kOk);
  TMatData inverse, left, out;
  EXPECT_EQ(ExactInverse(nullptr, p.matrix, inverse), kOk);
  EXPECT_EQ(ExactProduct(nullptr, left, p.matrix, IntegerMatrix(n, FromInts(j))), kOk);
  EXPECT_EQ(ExactProduct(nullptr, out, left, inverse), kOk);
  // The inverse of a unimodular matrix is again integer, so the product must have no denominator
  // left.
  EXPECT_TRUE(BigIsUnit(out.denom()));
  // The last stored element is the common denominator and not an entry, so it is left out.
  return std::vector<TBigInt>(out.integers.begin(), out.integers.end() - 1);
}

// A Jordan-like J of order n: the eigenvalues 2, 2, -1, -1, -1, 0, 3, ... on the diagonal with
// some ones above it, so that some repeated eigenvalues have fewer eigenvectors.
Ints JordanMatrix(int n) {
  const int values[] = {2, 2, -1, -1, -1, 0, 3, 3, 3, 3, -2, 5};
  Ints j(size_t(n) * n, 0);
  for (int i = 0; i < n; ++i) {
    j[size_t(i) * n + i] = values[i % 12];
    // Chains break at each third row. With n = 12 the three -1 values form blocks of 1 and 2, and
    // the four 3 values blocks of 3 and 1.
    if (i > 0 && i % 3 != 0 && values[i % 12] == values[(i - 1) % 12]) j[size_t(i - 1) * n + i] = 1;
  }
  return j;
}

// The failure labels print a family as its position in this list, counted from 0.
enum class Family { kUniform, kSingularLead, kZeroDiagonal, kRepeated, kNearlySingular };

std::vector<TBigInt> Make(Family f, std::mt19937& gen, int n) {
  std::uniform_int_distribution<int> entry(-9, 9);
  Ints a(size_t(n) * n);
  // The entries are drawn for all families, even for kRepeated, which then ignores them; moving
  // this would change the matrices that a given seed produces.
  for (int64_t& x : a) x = entry(gen);
  switch (f) {
    case Family::kUniform:
      break;
    case Family::kSingularLead:  // the leading (n-1) x (n-1) block has two equal rows
      for (int j = 0; j + 1 < n; ++j) a[size_t(n) + j] = a[j];
      break;
    case Family::kZeroDiagonal:
      for (int i = 0; i < n; ++i) a[size_t(i) * n + i] = 0;
      break;
    case Family::kRepeated:
      return Similar(gen, n, JordanMatrix(n));
    case Family::kNearlySingular:  // the last row is the first plus one unit
      // The last row is 1000 times the first, plus 1 in the first column. A first row of 3, -2
      // gives 3001, -2000, and the determinant is 2 instead of 0.
      for (int j = 0; j < n; ++j) a[size_t(n - 1) * n + j] = a[j] * 1000 + (j == 0);
      break;
  }
  return FromInts(a);
}

TEST(IntegerCharPoly, AgreesWithExactDeterminantsAcrossFamilies) {
  const uint32_t seed = test::TestSeed();
  std::mt19937 gen(seed);
  const Family families[] = {Family::kUniform, Family::kSingularLead, Family::kZeroDiagonal,
                             Family::kRepeated, Family::kNearlySingular};
  for (Family f : families) {
    for (int n = 2; n <= 12; ++n) {
      ExpectCharPoly(n, Make(f, gen, n),
                     "seed " + std::to_string(seed) + " family " + std::to_string(int(f)) + " n " +
                         std::to_string(n));
    }
  }
  ExpectCharPoly(30, Make(Family::kUniform, gen, 30), "seed " + std::to_string(seed) + " n 30");
}

// Order 100, checked modulo a prime the route does not use, by Gaussian elimination of kI - A
// at 101 points.
TEST(IntegerCharPoly, OrderHundredAgreesModuloAnUnusedPrime) {
  const uint32_t seed = test::TestSeed();
  std::mt19937 gen(seed);
  const int n = 100;
  const std::vector<TBigInt> a = Make(Family::kUniform, gen, n);
  std::vector<TBigInt> c;
  ASSERT_EQ(IntegerCharPoly(a.data(), n, nullptr, c), kOk);
  // Residues below 2^30 have products below 2^60, so the arithmetic below fits int64_t.
  const int64_t q = 1000000007;  // below 2^30
  auto mod = [&](const TBigInt& x) {
    TBigInt quotient, rest;
    EXPECT_EQ(BigDivMod(nullptr, x, Int(q), quotient, rest), kOk);
    int64_t r = std::stoll(BigToString(rest));
    // The remainder may be negative; this moves it into 0..q-1, so -5 becomes 1000000002.
    return (r % q + q) % q;
  };
  auto power = [&](int64_t b, int64_t e) {
    int64_t r = 1;
    // Repeated squaring: b runs through the powers b, b^2, b^4 and so on, and those whose bit is
    // set in e are multiplied into r.
    for (b %= q; e > 0; e >>= 1, b = b * b % q) {
      if (e & 1) r = r * b % q;
    }
    return r;
  };
  std::vector<int64_t> am, cm;
  for (const TBigInt& x : a) am.push_back(mod(x));
  for (const TBigInt& x : c) cm.push_back(mod(x));
  for (int64_t k = 0; k <= n; ++k) {
    std::vector<int64_t> w(am.size());
    for (int i = 0; i < n; ++i) {
      // The added q keeps the value from going negative when the entry is larger than k.
      for (int j = 0; j < n; ++j) w[i * n + j] = ((i == j ? k : 0) - am[i * n + j] + q) % q;
    }
    int64_t det = 1;
    for (int col = 0; col < n && det != 0; ++col) {
      int r = col;
      while (r < n && w[r * n + col] == 0) ++r;
      // With no nonzero element left in the column, the matrix is singular modulo q.
      if (r == n) {
        det = 0;
        break;
      }
      if (r != col) {
        for (int j = 0; j < n; ++j) std::swap(w[r * n + j], w[col * n + j]);
        // Swapping two rows changes the sign of the determinant; the final % q keeps a 0 at 0
        // instead of q.
        det = (q - det) % q;
      }
      det = det * w[col * n + col] % q;
      // For a prime q, b^(q-2) is the inverse of b, which holds because the pivot is nonzero.
      const int64_t inv = power(w[col * n + col], q - 2);
      for (int i = col + 1; i < n; ++i) {
        const int64_t f = w[i * n + col] * inv % q;
        for (int j = col; j < n; ++j)
          w[i * n + j] = (w[i * n + j] - f * w[col * n + j] % q + q) % q;
      }
    }
    int64_t value = 0;
    for (int64_t x : cm) value = (value * k + x) % q;
    EXPECT_EQ(value, det) << "seed " << seed << " at " << k;
  }
}

TEST(IntegerCharPoly, SmallCasesAndStop) {
  std::vector<TBigInt> c;
  // Order 0 needs no entries, so the null pointer is allowed, and the result is the constant 1.
  ASSERT_EQ(IntegerCharPoly(nullptr, 0, nullptr, c), kOk);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(BigToString(c[0]), "1");
  const std::vector<TBigInt> five = FromInts({5});
  ASSERT_EQ(IntegerCharPoly(five.data(), 1, nullptr, c), kOk);
  EXPECT_EQ(BigToString(c[1]), "-5");
  std::mt19937 gen(test::TestSeed());
  const std::vector<TBigInt> a = Make(Family::kUniform, gen, 40);
  test::StopAfter stop(1);
  // Cleared so that the check after the stopped call shows no partial coefficients were left in
  // it.
  c.clear();
  EXPECT_EQ(IntegerCharPoly(a.data(), 40, &stop, c), kStopped);
  EXPECT_TRUE(c.empty());
}

}  // namespace
}  // namespace tabulo

namespace tabulo {
namespace {

struct Root {
  Real re, im;
  int32_t multiplicity;
};

// Compares by position, so the expected roots must be listed in the order the solver returns: by
// rising real part, and for equal real parts the positive imaginary one first.
void ExpectRoots(const std::vector<TCplx>& roots, const std::vector<int32_t>& mult,
                 const std::vector<Root>& expected, Real tol, const std::string& label) {
  ASSERT_EQ(roots.size(), expected.size()) << label;
  for (size_t i = 0; i < roots.size(); ++i) {
    EXPECT_NEAR(double(roots[i].re), double(expected[i].re), double(tol)) << label << " " << i;
    EXPECT_NEAR(double(roots[i].im), double(expected[i].im), double(tol)) << label << " " << i;
    EXPECT_EQ(mult[i], expected[i].multiplicity) << label << " " << i;
  }
}

// Exact multiplicities for repeated eigenvalues, with and without full sets of eigenvectors.
TEST(IntegerPolyRoots, MultiplicitiesOfRepeatedEigenvalues) {
  const uint32_t seed = test::TestSeed();
  std::mt19937 gen(seed);
  struct Case {
    std::vector<int64_t> diagonal;  // J = diag + ones above where `chain` says
    std::vector<Root> roots;
  } cases[] = {
      {{-2, -2, -2, -2, -2, -2, 0}, {{-2, 0, 6}, {0, 0, 1}}},
      {{2, 2, -1, -1, -1, 0, 3, 3, 3, 3, -2, 5},
       {{-2, 0, 1}, {-1, 0, 3}, {0, 0, 1}, {2, 0, 2}, {3, 0, 4}, {5, 0, 1}}},
      {{1, 1, 1, 1}, {{1, 0, 4}}},
  };
  for (const Case& k : cases) {
    const int n = int(k.diagonal.size());
    Ints j(size_t(n) * n, 0);
    for (int i = 0; i < n; ++i) {
      j[size_t(i) * n + i] = k.diagonal[i];
      // Links equal neighbours in pairs, at odd rows only. Six values of -2 become three blocks of
      // two, with three eigenvectors, yet the multiplicity must still be 6.
      if (i > 0 && i % 2 == 1 && k.diagonal[i] == k.diagonal[i - 1]) j[size_t(i - 1) * n + i] = 1;
    }
    // A similar matrix has the same characteristic polynomial, so both forms must give the same
    // roots.
    for (bool similar : {false, true}) {
      const std::vector<TBigInt> a = similar ? Similar(gen, n, j) : FromInts(j);
      std::vector<TBigInt> c;
      ASSERT_EQ(IntegerCharPoly(a.data(), n, nullptr, c), kOk);
      std::vector<TCplx> roots;
      std::vector<int32_t> mult;
      // Starts at -1 so that the 0 expected later can only come from the call.
      int32_t unconfirmed = -1;
      ASSERT_EQ(IntegerPolyRoots(c, nullptr, roots, mult, unconfirmed), kOk);
      const std::string label = "seed " + std::to_string(seed) + " n " + std::to_string(n);
      ExpectRoots(roots, mult, k.roots, 1e-15L, label);
      EXPECT_EQ(unconfirmed, 0) << label;
      if (k.roots.size() == 2) {
        EXPECT_FALSE(std::signbit(roots[1].re)) << label;  // the root 0 exactly, not -0
      }
    }
  }
}

// Random integer matrices: n roots counted with multiplicity, all confirmed, whose sum, sum of
// squares and product are the exact trace, trace of A^2 and determinant.
TEST(IntegerPolyRoots, EveryRootOfRandomMatrices) {
  const uint32_t seed = test::TestSeed();
  std::mt19937 gen(seed);
  for (int n : {8, 9, 10, 11, 12, 13, 14, 30}) {
    const std::vector<TBigInt> a = Make(Family::kUniform, gen, n);
    std::vector<TBigInt> c;
    ASSERT_EQ(IntegerCharPoly(a.data(), n, nullptr, c), kOk);
    std::vector<TCplx> roots;
    std::vector<int32_t> mult;
    int32_t unconfirmed = -1;
    ASSERT_EQ(IntegerPolyRoots(c, nullptr, roots, mult, unconfirmed), kOk);
    const std::string label = "seed " + std::to_string(seed) + " n " + std::to_string(n);
    EXPECT_EQ(unconfirmed, 0) << label;
    int total = 0;
    std::complex<Real> sum = 0, squares = 0, product = 1;
    for (size_t i = 0; i < roots.size(); ++i) {
      const std::complex<Real> z(roots[i].re, roots[i].im);
      total += mult[i];
      for (int k = 0; k < mult[i]; ++k) {
        sum += z;
        squares += z * z;
        product *= z;
      }
    }
    EXPECT_EQ(total, n) << label;
    Real trace = 0, trace2 = 0;
    std::vector<Real> r;
    for (const TBigInt& x : a) r.push_back(std::stold(BigToString(x)));
    for (int i = 0; i < n; ++i) {
      trace += r[size_t(i) * n + i];
      // The trace of A * A is the sum of a(i,j) * a(j,i), so the square itself need not be formed.
      for (int j = 0; j < n; ++j) trace2 += r[size_t(i) * n + j] * r[size_t(j) * n + i];
    }
    // The constant term of det(xI - A) is the determinant times (-1)^n, so odd orders need the
    // sign turned.
    const Real det = std::stold(BigToString(c.back())) * (n % 2 ? -1 : 1);
    EXPECT_NEAR(double(sum.real()), double(trace), 1e-9) << label;
    EXPECT_NEAR(double(sum.imag()), 0, 1e-9) << label;
    EXPECT_NEAR(double(squares.real()), double(trace2), 1e-7 * std::fabs(double(trace2))) << label;
    EXPECT_NEAR(double(product.real() / det), 1, 1e-9) << label;
  }
}

// Complex coefficients with multiple roots, expanded in floating point: the clusters come back
// as one root each with its multiplicity.
TEST(PolyAllRoots, ClustersBecomeMultipleRoots) {
  auto expand = [](const std::vector<std::complex<Real>>& zeros) {
    std::vector<std::complex<Real>> c{1};
    for (const auto& z : zeros) {
      c.push_back(0);
      // Multiplies by (x - z), from the end backwards so that c[i - 1] still has its old value.
      // Zeros 1 and 2 take {1} to {1, -1} and then {1, -3, 2}.
      for (size_t i = c.size() - 1; i > 0; --i) c[i] -= z * c[i - 1];
    }
    Poly p;
    for (const auto& x : c) p.push_back(TCplx{x.real(), x.imag()});
    return p;
  };
  using C = std::complex<Real>;
  // The last case is the opposite check: 1 and 1.001 lie close together but must stay two simple
  // roots.
  struct Case {
    std::vector<C> zeros;
    std::vector<Root> roots;
  } cases[] = {
      {{1, 1, 1, C(0, 1), C(0, 1), -2}, {{-2, 0, 1}, {0, 1, 2}, {1, 0, 3}}},
      {{C(0, 1), C(0, -1), 0.5L, 0.5L}, {{0, 1, 1}, {0, -1, 1}, {0.5L, 0, 2}}},
      {{-2.5L, -2.5L, -2.5L, -2.5L, -2.5L, -2.5L, 0.5L}, {{-2.5L, 0, 6}, {0.5L, 0, 1}}},
      {{0, 0, 3}, {{0, 0, 2}, {3, 0, 1}}},
      {{1, 1.001L}, {{1, 0, 1}, {1.001L, 0, 1}}},
  };
  for (const Case& k : cases) {
    std::vector<TCplx> roots;
    std::vector<int32_t> mult;
    int32_t unconfirmed = -1;
    ASSERT_EQ(PolyAllRoots(expand(k.zeros), nullptr, roots, mult, unconfirmed), kOk);
    // The tolerance is wider than for integer coefficients, since rounding in the expansion shifts
    // multiple roots noticeably.
    ExpectRoots(roots, mult, k.roots, 1e-9L, std::to_string(k.zeros.size()));
    EXPECT_EQ(unconfirmed, 0);
  }
}

}  // namespace
}  // namespace tabulo
