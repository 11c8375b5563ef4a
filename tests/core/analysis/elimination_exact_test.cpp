// The real and complex elimination against the exact integer routines, on integer matrices whose
// answers exact arithmetic settles: inverse, determinant and solve, families that used to go
// wrong (a zero or singular leading block, a zero diagonal, nearly dependent rows, exactly
// singular matrices) at orders 2 to 12 and one larger order each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/analysis/report.h"
#include "core/analysis/solve.h"
#include "core/matrix/exact/exact.h"
#include "core/matrix/real/elimination.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using Ints = std::vector<int64_t>;
using Entries = std::vector<TCplx>;

TMatData ExactOf(const Ints& a, int32_t rows, int32_t cols) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, rows, cols), kOk);
  for (size_t i = 0; i < a.size(); ++i) BigFromInt(m.integers[i], int32_t(a[i]));
  return m;
}

Real RealOf(const TBigInt& x) {
  return std::strtold(BigToString(x).c_str(), nullptr);
}

// The entries of an exact matrix as reals: each numerator over the common denominator.
std::vector<Real> ValuesOf(const TMatData& m) {
  std::vector<Real> out;
  const Real den = RealOf(m.denom());
  for (int64_t i = 0; i < m.count(); ++i) out.push_back(RealOf(m.integers[size_t(i)]) / den);
  return out;
}

Real MaxSize(const std::vector<Real>& v) {
  Real m = 0;
  for (Real x : v) m = std::max(m, x < 0 ? -x : x);
  return m;
}

std::string TextOf(const Ints& a) {
  std::string t;
  for (int64_t v : a) t += std::to_string(v) + " ";
  return t;
}

Ints Product(const Ints& a, const Ints& b, int r, int k, int c) {
  Ints out(size_t(r) * c, 0);
  for (int i = 0; i < r; ++i)
    for (int t = 0; t < k; ++t)
      for (int j = 0; j < c; ++j)
        out[size_t(i) * c + j] += a[size_t(i) * k + t] * b[size_t(t) * c + j];
  return out;
}

Ints Uniform(std::mt19937& gen, int rows, int cols, int range) {
  std::uniform_int_distribution<int> d(-range, range);
  Ints a(size_t(rows) * cols);
  for (int64_t& x : a) x = d(gen);
  return a;
}

// The families, each an n x n integer matrix.
Ints UniformFamily(std::mt19937& gen, int n) {
  return Uniform(gen, n, n, 9);
}

Ints ZeroLeadingBlock(std::mt19937& gen, int n) {
  Ints a = Uniform(gen, n, n, 9);
  for (int i = 0; i < n / 2; ++i)
    for (int j = 0; j < n / 2; ++j) a[size_t(i) * n + j] = 0;
  return a;
}

// The leading (n - 1) x (n - 1) block is singular: its row n - 2 is the sum of rows 0 and 1 (for
// n = 2, its one entry is 0). The last entry of that row differs from the sum, so the whole
// matrix is regular whenever the minor left by that row and the last column is.
Ints SingularLeadingBlock(std::mt19937& gen, int n) {
  Ints a = Uniform(gen, n, n, 9);
  if (n == 2) a[0] = 0;
  for (int j = 0; n > 2 && j < n; ++j) a[size_t(n - 2) * n + j] = a[size_t(j)] + a[size_t(n + j)];
  if (n > 2) a[size_t(n - 1) * n - 1] += std::uniform_int_distribution<int>(1, 9)(gen);
  return a;
}

Ints ZeroDiagonal(std::mt19937& gen, int n) {
  Ints a = Uniform(gen, n, n, 9);
  for (int i = 0; i < n; ++i) a[size_t(i) * n + i] = 0;
  return a;
}

// The last row is 1000 times the sum of rows 0 and 1 plus one unit: regular, but only just.
Ints NearlySingular(std::mt19937& gen, int n) {
  Ints a = Uniform(gen, n, n, 9);
  for (int j = 0; j < n; ++j) a[size_t(n - 1) * n + j] = 1000 * (a[size_t(j)] + a[size_t(n + j)]);
  a[size_t(n - 1) * n + std::uniform_int_distribution<int>(0, n - 1)(gen)] += 1;
  return a;
}

// Rank n - 1 and rank about n / 2: products of n x r and r x n integer matrices.
Ints RankDeficient(std::mt19937& gen, int n, int r) {
  return Product(Uniform(gen, n, r, 3), Uniform(gen, r, n, 3), n, r, n);
}
Ints Singular(std::mt19937& gen, int n) {
  return RankDeficient(gen, n, n - 1);
}
Ints HalfRank(std::mt19937& gen, int n) {
  return RankDeficient(gen, n, std::max(1, n / 2));
}

struct Family {
  const char* name;
  Ints (*make)(std::mt19937&, int);
};

const Family kRegularish[] = {{"uniform", UniformFamily},
                              {"zero leading block", ZeroLeadingBlock},
                              {"singular leading block", SingularLeadingBlock},
                              {"zero diagonal", ZeroDiagonal},
                              {"nearly singular", NearlySingular}};
const Family kDeficient[] = {{"singular", Singular}, {"half rank", HalfRank}};

// Complex trials scale row i by a Gaussian integer s[i]: the solutions stay, the inverse's
// column i is divided by s[i] and the determinant multiplied by their product.
struct RowScales {
  Entries s;
  TCplx product = CplxOne;
};

RowScales DrawScales(std::mt19937& gen, int n, bool complex) {
  RowScales r;
  std::uniform_int_distribution<int> d(-3, 3);
  for (int i = 0; i < n; ++i) {
    TCplx z = CplxOne;
    if (complex) {
      do z = {Real(d(gen)), Real(d(gen))};
      while (z == CplxZero);
    }
    r.s.push_back(z);
    r.product = CplxMul(r.product, z);
  }
  return r;
}

Entries Scaled(const Ints& a, int rows, int cols, const RowScales& r) {
  Entries e(a.size());
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      e[size_t(i) * cols + j] = CplxMul(r.s[size_t(i)], {Real(a[size_t(i) * cols + j]), 0});
  return e;
}

std::string Where(const char* family, int n, int trial, bool complex) {
  return std::string(family) + ", order " + std::to_string(n) + ", trial " + std::to_string(trial) +
         (complex ? ", complex" : ", real");
}

// InvertMatrix against ExactInverse: refused exactly when singular; otherwise every entry of the
// inverse within 64 n k u of the largest, k = |A| |A^-1| (row-sum norms, of the exact inverse)
// and u the unit roundoff, what a backward stable elimination guarantees, and det within n times
// that relatively.
void CheckInverse(const Ints& a, int n, const RowScales& r) {
  SCOPED_TRACE("A " + TextOf(a));
  TMatData exact;
  TBigInt detNum, detDen;
  const Status want = ExactInverse(nullptr, ExactOf(a, n, n), exact, detNum, detDen);
  ASSERT_TRUE(want == kOk || want == kDivisionByZero);
  const Entries m = Scaled(a, n, n, r);
  Entries inv(m.size());
  TCplx det{7, 7};
  ASSERT_EQ(InvertMatrix(m.data(), n, inv.data(), det), want);
  if (want != kOk) {
    EXPECT_EQ(det, CplxZero);
    return;
  }
  const std::vector<Real> values = ValuesOf(exact);
  const Real scale = MaxSize(values);
  Real normA = 0, normInv = 0;
  for (int i = 0; i < n; ++i) {
    Real rowA = 0, rowInv = 0;
    for (int j = 0; j < n; ++j) {
      rowA += CplxTaxi(m[size_t(i) * n + j]);
      rowInv += std::fabs(values[size_t(i) * n + j]) / CplxTaxi(r.s[size_t(j)]) * 2;
    }
    normA = std::max(normA, rowA), normInv = std::max(normInv, rowInv);
  }
  const Real rel = std::max(Real(1e-17L), 64 * n * normA * normInv * kUnitRoundoff);
  const TCplx detWant = CplxMul(r.product, {RealOf(detNum) / RealOf(detDen), 0});
  EXPECT_LE(CplxTaxiDist(det, detWant), n * rel * CplxTaxi(detWant));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      TCplx w;
      CplxDiv({values[size_t(i) * n + j], 0}, r.s[size_t(j)], w);
      ASSERT_LE(CplxTaxiDist(inv[size_t(i) * n + j], w), rel * scale) << "entry " << i << ", " << j;
    }
  }
}

// The exact solution: ExactSolve, or for a large regular square system the exact inverse times b
// (the exact solver takes many seconds on some systems of order 100, the inverse well under one).
Status ExactReference(const TMatData& m, const TMatData& b, TMatData& x, TMatData& kernel,
                      int32_t& rank) {
  TMatData inverse;
  if (m.rows >= 30 && m.rows == m.cols && ExactInverse(nullptr, m, inverse) == kOk) {
    rank = m.rows;
    return ExactProduct(nullptr, x, inverse, b);
  }
  return ExactSolve(nullptr, m, b, x, kernel, rank);
}

// SolveSystem (tolerance of 8 decimals) against ExactSolve: the same status, rank, particular
// solution and kernel basis, entries to a relative 1e-10.
void CheckSolve(const Ints& a, const Ints& b, int rows, int cols, const RowScales& r) {
  SCOPED_TRACE("M " + TextOf(a) + "| b " + TextOf(b));
  TMatData x, kernel;
  int32_t rankWant = -1;
  const Status want =
      ExactReference(ExactOf(a, rows, cols), ExactOf(b, rows, 1), x, kernel, rankWant);
  ASSERT_TRUE(want == kOk || want == kInconsistent);
  const Entries m = Scaled(a, rows, cols, r), rhs = Scaled(b, rows, 1, r);
  Entries xs(size_t(cols), CplxZero), ks(size_t(cols) * cols, CplxZero);
  int32_t rank = -1;
  ASSERT_EQ(SolveSystem(m.data(), rhs.data(), xs.data(), ks.data(), rows, cols, rank, PivotTol(8)),
            want);
  if (want != kOk) return;
  ASSERT_EQ(rank, rankWant);
  auto expectSame = [](const Entries& got, const std::vector<Real>& values) {
    const Real scale = 1 + MaxSize(values);
    for (size_t i = 0; i < values.size(); ++i)
      ASSERT_LE(CplxTaxiDist(got[i], {values[i], 0}), 1e-10L * scale) << "entry " << i;
  };
  expectSame(xs, ValuesOf(x));
  if (rank < cols)
    expectSame(Entries(ks.begin(), ks.begin() + cols * (cols - rank)), ValuesOf(kernel));
}

class EliminationExact : public testing::Test {
 protected:
  std::mt19937 gen_{test::TestSeed()};
};

TEST_F(EliminationExact, InverseAndDeterminant) {
  int trial = 0;
  for (const Family* set : {kRegularish, kDeficient}) {
    const int count = set == kRegularish ? 5 : 2;
    for (int f = 0; f < count; ++f) {
      for (int n = 2; n <= 12; ++n) {
        for (int t = 0; t < 4; ++t, ++trial) {
          const bool complex = t % 2 == 1;
          SCOPED_TRACE(Where(set[f].name, n, trial, complex));
          const Ints a = set[f].make(gen_, n);
          CheckInverse(a, n, DrawScales(gen_, n, complex));
        }
      }
    }
  }
  // Larger orders: the paired route of order 100 included.
  {
    SCOPED_TRACE(Where("singular", 30, trial, false));
    CheckInverse(Singular(gen_, 30), 30, DrawScales(gen_, 30, false));
  }
  {
    SCOPED_TRACE(Where("singular leading block", 100, trial, false));
    CheckInverse(SingularLeadingBlock(gen_, 100), 100, DrawScales(gen_, 100, false));
  }
}

// b = M y: a unique solution for the regular families, a kernel for the deficient ones; b = M y
// plus a unit: inconsistent for the deficient ones (exact arithmetic says which).
TEST_F(EliminationExact, Solve) {
  int trial = 0;
  auto run = [&](const Family& family, int n, bool inconsistent, bool complex) {
    SCOPED_TRACE(Where(family.name, n, trial++, complex) + (inconsistent ? ", b off" : ""));
    const Ints a = family.make(gen_, n);
    Ints b = Product(a, Uniform(gen_, n, 1, 5), n, n, 1);
    if (inconsistent) b[size_t(std::uniform_int_distribution<int>(0, n - 1)(gen_))] += 1;
    CheckSolve(a, b, n, n, DrawScales(gen_, n, complex));
  };
  for (int n = 2; n <= 12; ++n) {
    for (int c = 0; c < 2; ++c) {
      for (const Family& f : kRegularish) run(f, n, false, c == 1);
      for (const Family& f : kDeficient) {
        run(f, n, false, c == 1);
        run(f, n, true, c == 1);
      }
    }
  }
  run(kDeficient[1], 30, false, false);
  run(kRegularish[3], 100, false, false);
}

// Wide and tall systems: more unknowns than equations, and the other way round.
TEST_F(EliminationExact, RectangularSolve) {
  for (int trial = 0; trial < 40; ++trial) {
    const int rows = 2 + trial % 6, cols = trial % 2 ? rows + 2 : rows - 1;
    const bool complex = trial % 4 >= 2;
    SCOPED_TRACE(Where("rectangular", rows * 100 + cols, trial, complex));
    const int r = std::max(1, std::min(rows, cols) - trial % 3);
    const Ints a = Product(Uniform(gen_, rows, r, 3), Uniform(gen_, r, cols, 3), rows, r, cols);
    Ints b = Product(a, Uniform(gen_, cols, 1, 5), rows, cols, 1);
    if (trial % 3 == 0) b[0] += 1;
    CheckSolve(a, b, rows, cols, DrawScales(gen_, rows, complex));
  }
}

// A 5 x 5 integer matrix whose leading 4 x 4 minor is exactly singular: the residue of that
// minor must not become a pivot.
TEST(EliminationCases, SingularLeadingMinorOfOrderFive) {
  const Ints a = {7, 1, 9,  8, -6, 6,  6, -5, -5, 5, 6,  4, 0,
                  6, 8, 20, 8, 13, 11, 9, 6,  -5, 5, -8, 5};
  Entries m(a.size()), inv(a.size());
  for (size_t i = 0; i < a.size(); ++i) m[i] = {Real(a[i]), 0};
  TCplx det;
  ASSERT_EQ(InvertMatrix(m.data(), 5, inv.data(), det), kOk);
  EXPECT_LE(CplxTaxiDist(det, {-62368, 0}), 1e-12L);
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      TCplx sum = CplxZero;
      for (int t = 0; t < 5; ++t)
        sum = CplxAdd(sum, CplxMul(m[size_t(i * 5 + t)], inv[size_t(t * 5 + j)]));
      EXPECT_LE(CplxTaxiDist(sum, i == j ? CplxOne : CplxZero), 1e-17L) << i << ", " << j;
    }
  }
  std::mt19937 gen(1);
  CheckInverse(a, 5, DrawScales(gen, 5, false));
}

// Matrices singular in exact (or decimal) arithmetic are refused, not inverted into noise.
TEST(EliminationCases, SingularMatricesAreRefused) {
  const std::vector<std::vector<Real>> cases = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
      {0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L},
      {1e-31L, 2e-31L, 3e-31L, 4e-31L, 5e-31L, 6e-31L, 7e-31L, 8e-31L, 9e-31L},
      {1e30L, 2e30L, 2e30L, 4e30L},
  };
  for (const auto& c : cases) {
    const int n = c.size() == 9 ? 3 : 2;
    Entries m, inv(c.size());
    for (Real v : c) m.push_back({v, 0});
    TCplx det;
    EXPECT_EQ(InvertMatrix(m.data(), n, inv.data(), det), kDivisionByZero) << double(c[0]);
    EXPECT_EQ(det, CplxZero);
  }
}

// A pivot far below 1e-8 is inverted with its true reciprocal, never the capped one; a regular
// matrix of tiny entries is inverted like any other.
TEST(EliminationCases, TinyPivotsGetTheirTrueReciprocal) {
  Entries small = {{1e-30L, 0}, {2e-30L, 0}, {3e-30L, 0}, {4e-30L, 0}}, inv(4);
  TCplx det;
  ASSERT_EQ(InvertMatrix(small.data(), 2, inv.data(), det), kOk);
  EXPECT_LE(CplxTaxiDist(det, {-2e-60L, 0}), 1e-77L);
  const Real want[] = {-2e30L, 1e30L, 1.5e30L, -0.5e30L};
  for (int i = 0; i < 4; ++i) EXPECT_LE(CplxTaxiDist(inv[size_t(i)], {want[i], 0}), 1e12L) << i;
  for (TCplx tiny : {TCplx{1e-10L, 0}, TCplx{0, -1e-12L}, TCplx{3e-200L, 4e-200L}}) {
    Entries m = {tiny, CplxZero, CplxZero, CplxOne};
    ASSERT_EQ(InvertMatrix(m.data(), 2, inv.data(), det), kOk);
    EXPECT_EQ(det, tiny);
    const TCplx product = CplxMul(inv[0], tiny);
    EXPECT_LE(CplxTaxiDist(product, CplxOne), 1e-18L) << double(tiny.re);
  }
}

// M = -12 15 4 / -15 18 6 / 0 -3 4 has rank 2; with B = 55 78 37 the system is consistent:
// x = (-20, -37/3, 0) + t (2, 4/3, 1), in real and in complex mode.
TEST(EliminationCases, ConsistentRankDeficientSystem) {
  for (MatKind kind : {mkReal, mkComplex}) {
    TMatData m, b;
    ASSERT_EQ(MakeMatrix(m, kind, 3, 3), kOk);
    ASSERT_EQ(MakeMatrix(b, kind, 3, 1), kOk);
    const Real mv[] = {-12, 15, 4, -15, 18, 6, 0, -3, 4}, bv[] = {55, 78, 37};
    for (int i = 0; i < 9; ++i) m.entries[size_t(i)] = {mv[i], 0};
    for (int i = 0; i < 3; ++i) b.entries[size_t(i)] = {bv[i], 0};
    if (kind == mkComplex) {  // row i times 1 + i: the same solutions
      for (int i = 0; i < 9; ++i) m.entries[size_t(i)] = CplxMul(m.entries[size_t(i)], {1, 1});
      for (int i = 0; i < 3; ++i) b.entries[size_t(i)] = CplxMul(b.entries[size_t(i)], {1, 1});
    }
    SolveRequest q;
    q.m = &m;
    q.b = &b;
    const SolveResult out = SolveRealComplex(q);
    ASSERT_EQ(out.status, kOk) << "kind " << int(kind);
    EXPECT_EQ(out.rank, 2);
    const Real x[] = {-20, -37 / Real(3), 0}, k[] = {2, 4 / Real(3), 1};
    ASSERT_TRUE(out.storeKernel);
    for (int i = 0; i < 3; ++i) {
      EXPECT_LE(CplxTaxiDist(out.x.entries[size_t(i)], {x[i], 0}), 1e-15L) << i;
      EXPECT_LE(CplxTaxiDist(out.kernel.entries[size_t(i)], {k[i], 0}), 1e-15L) << i;
    }
  }
}

// The report's rank and determinant lines for the same matrices, and for a singular one.
TEST(EliminationCases, ReportRankAndDeterminant) {
  struct Case {
    int32_t n;
    std::vector<Real> entries;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {5,
       {7, 1, 9, 8, -6, 6, 6, -5, -5, 5, 6, 4, 0, 6, 8, 20, 8, 13, 11, 9, 6, -5, 5, -8, 5},
       "posto: 5\r\n\r\ntra\xe7o: 29.00000\r\n\r\ndeterminante: -62368.00000\r\n"},
      {3,
       {-12, 15, 4, -15, 18, 6, 0, -3, 4},
       "posto: 2\r\n\r\ntra\xe7o: 10.00000\r\n\r\n"
       "determinante: 0.00000\r\n"},
      {3,
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       "posto: 2\r\n\r\ntra\xe7o: 15.00000\r\n\r\n"
       "determinante: 0.00000\r\n"},
  };
  for (const Case& c : cases) {
    TMatData m;
    ASSERT_EQ(MakeMatrix(m, mkReal, c.n, c.n), kOk);
    for (size_t i = 0; i < c.entries.size(); ++i) m.entries[i] = {c.entries[i], 0};
    ReportWindow w;
    ReportText out;
    ASSERT_EQ(MatrixReport(m, w, out), kOk);
    EXPECT_EQ(out.text.substr(0, c.lines.size()), c.lines);
  }
}

}  // namespace
}  // namespace tabulo
