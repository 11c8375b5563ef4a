/*
 * Draws small matrices over one shared denominator and checks inverses, determinants, solutions
 * and powers against a second computation or by multiplying the answer back. ToRat turns a matrix
 * into fractions and Eliminate gets the rank and determinant from them. Results are mostly
 * compared as text, so both sides have to be normalised alike. The fixture holds the generator, so
 * the trials of a test continue one random stream. The last two tests cut the work short, by a
 * stop or a low cell limit, and check that outputs keep their marker values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_reference.h"
#include "exact_fixtures.h"
#include "support/seed.h"

// Randomised cross-checks of the exact routines, each drawing from std::mt19937 seeded with
// TestSeed() (replay a failure with TABULO_SEED). The independent side is a plain rational
// elimination on 128-bit integers, small enough matrices keeping it free of overflow.
namespace tabulo {
namespace {

using test::Big;
using test::RandomIntMat;
using test::Text;

using I128 = __int128;

// Euclid's algorithm on magnitudes. Gcd(0, d) gives |d|, which is what lets Rat turn 0/6 into 0/1.
I128 Gcd(I128 a, I128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

// A fraction kept in lowest terms with a positive denominator, so equal values have equal fields
// and zero is 0/1. The operators go through the constructor, which restores that form; the
// products are formed before reduction and have to fit 128 bits. A divisor must not be zero.
struct Rat {
  I128 n = 0, d = 1;
  Rat() = default;
  Rat(I128 num, I128 den) : n(num), d(den) {
    if (d < 0) n = -n, d = -d;
    I128 g = Gcd(n, d);
    if (g > 1) n /= g, d /= g;
  }
  friend Rat operator-(Rat a, Rat b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
  friend Rat operator*(Rat a, Rat b) { return {a.n * b.n, a.d * b.d}; }
  friend Rat operator/(Rat a, Rat b) { return {a.n * b.d, a.d * b.n}; }
};

// Takes digits from the low end and negates each remainder instead of v itself, so even the most
// negative value converts. For -42 the remainders -2 and -4 give "42", then the sign is put in
// front.
std::string ToString(I128 v) {
  if (v == 0) return "0";
  std::string s;
  bool negative = v < 0;
  for (; v != 0; v /= 10) s.insert(s.begin(), char('0' + int(negative ? -(v % 10) : v % 10)));
  return negative ? "-" + s : s;
}

using RatRows = std::vector<std::vector<Rat>>;

// Divides each numerator by the shared denominator, so 4 over 6 becomes 2/3. Numerators and
// denominator must fit an int32_t; one that doesn't fails the test through EXPECT_TRUE, though the
// conversion runs on.
RatRows ToRat(const TMatData& m) {
  int32_t den = 0, v = 0;
  EXPECT_TRUE(BigToInt(m.denom(), den));
  RatRows r(size_t(m.rows), std::vector<Rat>(size_t(m.cols)));
  for (int32_t i = 0; i < m.rows; ++i) {
    for (int32_t j = 0; j < m.cols; ++j) {
      EXPECT_TRUE(BigToInt(m.num(i, j), v));
      r[i][j] = Rat(v, den);
    }
  }
  return r;
}

// Plain Gaussian elimination: the rank, and the determinant as the signed product of pivots.
struct Elimination {
  int rank = 0;
  Rat det{1, 1};
};

Elimination Eliminate(RatRows a) {
  Elimination e;
  const size_t rows = a.size(), cols = a.empty() ? 0 : a[0].size();
  for (size_t c = 0; c < cols && size_t(e.rank) < rows; ++c) {
    size_t p = size_t(e.rank);
    while (p < rows && a[p][c].n == 0) ++p;
    // A column without a pivot makes a square matrix singular, so the determinant becomes zero and
    // stays so through later products. The rank doesn't advance: the next column looks for its
    // pivot from the same row.
    if (p == rows) {
      e.det = Rat(0, 1);
      continue;
    }
    if (p != size_t(e.rank)) {
      std::swap(a[p], a[size_t(e.rank)]);
      // A row swap flips the sign of the determinant; Rat has no unary minus, hence the
      // subtraction from zero.
      e.det = Rat(0, 1) - e.det;
    }
    // Bound after the swap, so it refers to the row now in pivot position. The loop below changes
    // only later rows, so the reference keeps its values.
    const std::vector<Rat>& pivot = a[size_t(e.rank)];
    e.det = e.det * pivot[c];
    for (size_t i = size_t(e.rank) + 1; i < rows; ++i) {
      // Copied out first, because the inner loop starts at column c and overwrites a[i][c] with
      // zero.
      Rat f = a[i][c] / pivot[c];
      for (size_t j = c; j < cols; ++j) a[i][j] = a[i][j] - f * pivot[j];
    }
    ++e.rank;
  }
  if (size_t(e.rank) < rows) e.det = Rat(0, 1);
  return e;
}

class ExactRandom : public testing::Test {
 protected:
  std::mt19937 gen_{test::TestSeed()};
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

  // Small entries, often with repeated or combined rows so that singular cases come up.
  TMatData Draw(int32_t rows, int32_t cols) {
    TMatData m = RandomIntMat(gen_, rows, cols, Below(3) == 0 ? 1 : 9, 1 + Below(6));
    if (rows > 1 && Below(4) == 0) {
      // The two steps leave one row a multiple of the other, or a zero row when a equals b, so a
      // square matrix drawn this way is singular.
      int32_t a = Below(rows), b = Below(rows);
      for (int32_t j = 0; j < cols; ++j) {
        BigSub(m.num(a, j), m.num(b, j), m.num(b, j));
        BigAdd(m.num(a, j), m.num(a, j), m.num(b, j));
      }
    }
    return m;
  }

  TMatData Identity(int32_t n) {
    TMatData id;
    ExactIdentity(id, Big(1), n);
    return id;
  }
};

TEST_F(ExactRandom, InverseMatchesTheReferenceAndInverts) {
  for (int trial = 0; trial < 150; ++trial) {
    const int32_t n = 1 + Below(6);
    TMatData m = Draw(n, n), fast, slow;
    TBigInt fn, fd, sn, sd;
    Status fs = ExactInverse(nullptr, m, fast, fn, fd);
    Status ss = ReferenceInverse(nullptr, m, slow, sn, sd);
    SCOPED_TRACE(Text(m));
    ASSERT_EQ(fs, ss);
    // Compared before the status check, so singular matrices have to agree on their determinant
    // too.
    EXPECT_EQ(BigToString(fn) + "/" + BigToString(fd), BigToString(sn) + "/" + BigToString(sd));
    if (fs != kOk) continue;
    EXPECT_EQ(Text(fast), Text(slow));
    TMatData product;
    ASSERT_EQ(ExactProduct(nullptr, product, m, fast), kOk);
    EXPECT_EQ(Text(product), Text(Identity(n)));
  }
}

// Larger orders and entries, where the remaindering needs dozens of primes.
TEST_F(ExactRandom, LargerInversesMatchTheReference) {
  for (int trial = 0; trial < 6; ++trial) {
    const int32_t n = 8 + Below(5);
    TMatData m = RandomIntMat(gen_, n, n, 1000000, 1000), fast, slow;
    TBigInt fn, fd, sn, sd;
    ASSERT_EQ(ExactInverse(nullptr, m, fast, fn, fd), ReferenceInverse(nullptr, m, slow, sn, sd));
    EXPECT_EQ(BigToString(fn) + "/" + BigToString(fd), BigToString(sn) + "/" + BigToString(sd));
    EXPECT_EQ(Text(fast), Text(slow));
  }
}

TEST_F(ExactRandom, DeterminantIsTheProductOfPivotsOfAPlainElimination) {
  for (int trial = 0; trial < 150; ++trial) {
    const int32_t n = 1 + Below(5);
    TMatData m = Draw(n, n), inv;
    TBigInt dn, dd;
    Status s = ExactInverse(nullptr, m, inv, dn, dd);
    Elimination e = Eliminate(ToRat(m));
    SCOPED_TRACE(Text(m));
    // Singular input is reported by status, yet the determinant is still handed out, as 0/1, which
    // the next line relies on.
    EXPECT_EQ(s, e.det.n == 0 ? kDivisionByZero : kOk);
    EXPECT_EQ(BigToString(dn) + "/" + BigToString(dd), ToString(e.det.n) + "/" + ToString(e.det.d));
  }
}

TEST_F(ExactRandom, SolveGivesASolutionAndAKernelBasis) {
  for (int trial = 0; trial < 200; ++trial) {
    const int32_t r = 1 + Below(5), c = 1 + Below(5);
    TMatData m = Draw(r, c), b;
    // About a third of the right sides are random and may have no solution; the others are M times
    // a drawn vector, so they are solvable by construction.
    if (Below(3) == 0) {
      b = RandomIntMat(gen_, r, 1, 9, 1 + Below(4));
    } else {
      ASSERT_EQ(ExactProduct(nullptr, b, m, RandomIntMat(gen_, c, 1, 5, 1 + Below(4))), kOk);
    }
    RatRows joined = ToRat(m), rb = ToRat(b);
    for (int32_t i = 0; i < r; ++i) joined[i].push_back(rb[i][0]);
    const int rank = Eliminate(ToRat(m)).rank;
    // A system is solvable exactly when appending the right side as a column doesn't raise the
    // rank.
    const bool consistent = Eliminate(joined).rank == rank;

    TMatData x, k;
    int32_t gotRank = -1;
    SCOPED_TRACE(Text(m) + " | " + Text(b));
    ASSERT_EQ(ExactSolve(nullptr, m, b, x, k, gotRank), consistent ? kOk : kInconsistent);
    if (!consistent) continue;
    EXPECT_EQ(gotRank, rank);
    // With a kernel x is not unique, so M x is compared with b instead of x with a known answer.
    // The product comes out normalised and the drawn b may not be, hence the normalisation of the
    // copy.
    TMatData mx, expected = b;
    ASSERT_EQ(ExactProduct(nullptr, mx, m, x), kOk);
    ASSERT_EQ(NormalizeMatrix(nullptr, expected), kOk);
    EXPECT_EQ(Text(mx), Text(expected));
    if (rank == c) {
      EXPECT_TRUE(k.integers.empty());
      continue;
    }
    ASSERT_EQ(k.rows, c);
    ASSERT_EQ(k.cols, c - rank);
    TMatData mk;
    ASSERT_EQ(ExactProduct(nullptr, mk, m, k), kOk);
    for (int64_t i = 0; i < mk.count(); ++i) EXPECT_TRUE(BigIsZero(mk.integers[size_t(i)]));
    // M k = 0 puts the columns in the kernel, whose dimension is c - rank; that many independent
    // columns therefore form a basis.
    EXPECT_EQ(Eliminate(ToRat(k)).rank, c - rank) << "the kernel columns are dependent";
  }
}

TEST_F(ExactRandom, PowersBySquaringEqualRepeatedProducts) {
  for (int trial = 0; trial < 60; ++trial) {
    const int32_t n = 1 + Below(4);
    // Runs from -4 to 7. Zero skips the product loop below and expects the identity, for singular
    // matrices as well.
    const int k = Below(12) - 4;
    TMatData m = Draw(n, n), power;
    Status s = ExactPower(nullptr, power, m, Big(k), Big(1));
    // For a negative exponent the factor is replaced by the inverse, so M^-3 is checked as three
    // products of it. If M has no inverse, the power must fail with the same status.
    TMatData factor = m, expected = Identity(n);
    if (k < 0) {
      TBigInt dn, dd;
      Status inv = ExactInverse(nullptr, m, factor, dn, dd);
      ASSERT_EQ(s, inv);
      if (inv != kOk) continue;
    }
    ASSERT_EQ(s, kOk);
    for (int i = 0; i < (k < 0 ? -k : k); ++i) {
      ASSERT_EQ(ExactProduct(nullptr, expected, expected, factor), kOk);
    }
    EXPECT_EQ(Text(power), Text(expected)) << "M = " << Text(m) << ", k = " << k;
  }
}

// A stop anywhere in long work returns kStopped and hands nothing out.
TEST_F(ExactRandom, StoppedWorkLeavesTheOutputsAlone) {
  TMatData m = RandomIntMat(gen_, 8, 8, 99999999), b = RandomIntMat(gen_, 8, 1, 9999);
  m.denom() = Big(7);
  const TMatData marker = test::IntMat(1, 1, {42});
  for (int polls : {1, 2, 5, 20, 60}) {
    SCOPED_TRACE(polls);
    TMatData out = marker, k = marker;
    TBigInt dn = Big(42), dd = Big(42);
    int32_t rank = -1;
    // Each call gets a stop of its own, so that polls made by one routine don't shorten the next.
    test::StopAfter a(polls), p(polls), s(polls), q(polls);
    ASSERT_EQ(ExactInverse(&a, m, out, dn, dd), kStopped);
    EXPECT_EQ(Text(out), "42 / 1");
    EXPECT_EQ(BigToString(dn) + BigToString(dd), "4242");
    ASSERT_EQ(ExactPower(&p, out, m, Big(-3), Big(1)), kStopped);
    EXPECT_EQ(Text(out), "42 / 1");
    ASSERT_EQ(ExactSolve(&s, m, b, out, k, rank), kStopped);
    // Two untouched markers "42 / 1" run together read "42 / 142 / 1".
    EXPECT_EQ(Text(out) + Text(k), "42 / 142 / 1");
    EXPECT_EQ(rank, -1);
    if (polls > 20) continue;  // a sum polls only a few dozen times
    // The denominators 7 and 3 share no factor, so the sum has to work over 21.
    ASSERT_EQ(ExactSum(&q, out, m, test::IntMat(8, 8, {}, 3)), kStopped);
    EXPECT_EQ(Text(out), "42 / 1");
  }
}

// The cell limit is shared by all TBigInt values, so it is saved before and restored after the
// test; otherwise a lowered limit would reach later tests in the process.
class ExactMemory : public ExactRandom {
 protected:
  void SetUp() override { saved_ = TBigInt::CellLimit(); }
  void TearDown() override { TBigInt::SetCellLimit(saved_); }
  int32_t saved_ = 0;
};

// Numbers outgrowing the cell limit are refused as exhausted memory, and nothing is handed out.
TEST_F(ExactMemory, ExhaustedMemoryIsStatusThree) {
  // Entries of one cell whose products and minors need three or more.
  TMatData m = test::IntMat(3, 3, {9999, 9998, 1, 9997, 9999, 2, 3, 4, 9999});
  TMatData out = test::IntMat(1, 1, {42});
  TBigInt dn = Big(42), dd = Big(42);
  TBigInt::SetCellLimit(2);
  // A cell holds four decimal digits. The first entry of M M is 9999 * 9999 + 9998 * 9997 + 3 =
  // 199930010, nine digits and so three cells, one more than allowed.
  EXPECT_EQ(ExactProduct(nullptr, out, m, m), kNoMemory);
  EXPECT_EQ(ExactPower(nullptr, out, m, Big(5), Big(1)), kNoMemory);
  EXPECT_EQ(ExactInverse(nullptr, m, out, dn, dd), kNoMemory);
  EXPECT_EQ(ExactInverse(nullptr, m, out), kNoMemory);
  EXPECT_EQ(ReferenceInverse(nullptr, m, out, dn, dd), kNoMemory);
  EXPECT_EQ(ExactScale(nullptr, out, Big(99999999), Big(1), m), kNoMemory);
  // The denominators are odd and differ by 2, so they are coprime and the common one is their
  // product, 9999999600000003: four cells, though each operand fits in two.
  TMatData wide = test::IntMat(1, 1, {99999999}, 99999999);
  EXPECT_EQ(ExactSum(nullptr, out, wide, test::IntMat(1, 1, {1}, 99999997)), kNoMemory);
  EXPECT_EQ(Text(out), "42 / 1");
  EXPECT_EQ(BigToString(dn) + BigToString(dd), "4242");
}

}  // namespace
}  // namespace tabulo
