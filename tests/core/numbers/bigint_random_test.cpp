/*
 * Draws long numbers with random and extreme cells and compares the arithmetic with independent
 * answers: a schoolbook product, 128-bit machine integers, or identities such as q * y + r = x
 * that need no second division routine. RandomBig supplies the operands, while FromCells and Cells
 * carry them in and out of TBigInt as base-10000 cells, lowest first. The last tests turn to
 * storage: results written over their operands or into buffers of nearly the right size, and
 * resizing and moving. The order of draws within a test decides its operands, so an added draw
 * changes those after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_limbs.h"
#include "support/seed.h"

// Randomised identities: each test draws its operands from std::mt19937 seeded with TestSeed(), so
// a failure replays with TABULO_SEED.
namespace tabulo {
namespace {

std::vector<int> Cells(const TBigInt& x) {
  return std::vector<int>(x.digits(), x.digits() + x.cells());
}

// The sign is set last, after the cells are in place and trimmed, because the zero test needs the
// final value: a zero is never marked negative, whatever the caller asks.
TBigInt FromCells(const std::vector<int>& cells, bool negative) {
  TBigInt x;
  x.Resize(int32_t(cells.size()));
  for (size_t i = 0; i < cells.size(); ++i) x.digits()[i] = int16_t(cells[i]);
  x.Trim();
  x.set_negative(negative && !BigIsZero(x));
  return x;
}

class RandomBig {
 public:
  RandomBig() : gen_(tabulo::test::TestSeed()) {}

  // The distribution includes both ends, hence n - 1; n must be at least 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

  // A number of `n` cells; every third one draws its cells from the values that stress carries
  // and quotient estimates (0, 1, 9998, 9999).
  TBigInt Make(int n, bool mayBeNegative = true) {
    bool edgy = Below(3) == 0;
    static const int kEdges[] = {0, 1, 9998, 9999};
    std::vector<int> cells(static_cast<size_t>(n));
    for (int& c : cells) c = edgy ? kEdges[Below(4)] : Below(10000);
    // A nonzero top cell keeps Trim from shortening the number, so the result has exactly n cells
    // and is never zero. Tests rely on both: they divide by such numbers without a check and
    // predict signs from the operands. n must be at least 1 for back() to exist.
    if (cells.back() == 0) cells.back() = 1 + Below(9999);
    return FromCells(cells, mayBeNegative && Below(2) == 0);
  }

  // Lengths mostly small, sometimes beyond the sizes where faster products take over.
  int Length() {
    switch (Below(4)) {
      case 0:
        return 1 + Below(3);
      case 1:
        return 1 + Below(12);
      case 2:
        return 1 + Below(80);
      default:
        return 1 + Below(400);
    }
  }

  // Picks a bit width from 1 to 62 first, so that small magnitudes come up as often as large ones;
  // a plain uniform draw would almost always give values near the top. Magnitudes stay below 2^62,
  // so a product stays below 2^124 and fits __int128. Zero is possible, and callers must allow for
  // it.
  int64_t Small() {
    int64_t limit = int64_t(1) << (1 + Below(62));
    int64_t v = std::uniform_int_distribution<int64_t>(0, limit - 1)(gen_);
    return Below(2) ? -v : v;
  }

 private:
  std::mt19937 gen_;
};

TBigInt FromInt64(int64_t v) {
  TBigInt x;
  EXPECT_EQ(BigFromText(std::to_string(v), x), kOk);
  return x;
}

std::string Text128(__int128 v) {
  if (v == 0) return "0";
  bool negative = v < 0;
  // Negating after the conversion to unsigned is defined for every value, including the lowest
  // __int128, whose magnitude has no signed counterpart.
  unsigned __int128 m = negative ? -(unsigned __int128)v : (unsigned __int128)v;
  std::string s;
  for (; m > 0; m /= 10) s.insert(s.begin(), char('0' + int(m % 10)));
  return negative ? "-" + s : s;
}

// The schoolbook product of the magnitudes, one cell of x at a time.
std::vector<int> ReferenceProduct(const std::vector<int>& x, const std::vector<int>& y) {
  std::vector<int64_t> acc(x.size() + y.size(), 0);
  for (size_t i = 0; i < x.size(); ++i) {
    int64_t carry = 0;
    for (size_t j = 0; j < y.size(); ++j) {
      // With cells up to 9999 the largest t is 9999 + 9999 * 9999 + 9999 = 99999999, so the carry
      // is at most 9999 and each stored cell stays in range.
      int64_t t = acc[i + j] + int64_t(x[i]) * y[j] + carry;
      acc[i + j] = t % 10000;
      carry = t / 10000;
    }
    // Earlier rows reach only up to index i + y.size() - 1, so this cell is still 0 and adding the
    // carry cannot push it past 9999.
    acc[i + y.size()] += carry;
  }
  std::vector<int> cells(acc.begin(), acc.end());
  while (cells.size() > 1 && cells.back() == 0) cells.pop_back();
  return cells;
}

TBigInt Mul(const TBigInt& x, const TBigInt& y) {
  TBigInt p;
  EXPECT_EQ(BigMul(nullptr, p, x, y), kOk);
  return p;
}

TEST(BigRandom, ProductsMatchTheSchoolbook) {
  RandomBig random;
  for (int round = 0; round < 400; ++round) {
    TBigInt x = random.Make(random.Length()), y = random.Make(random.Length());
    TBigInt p = Mul(x, y);
    ASSERT_EQ(Cells(p), ReferenceProduct(Cells(x), Cells(y)))
        << BigToString(x) << " * " << BigToString(y);
    ASSERT_EQ(p.negative(), x.negative() != y.negative());
  }
}

// Long and unbalanced factors, as the faster product methods split them.
TEST(BigRandom, LongProductsMatchTheSchoolbook) {
  RandomBig random;
  // Cells around one, two and four times the split threshold (two cells a limb), then long ones.
  const int k = 2 * bigint_detail::kKaratsubaLimbs;
  const int lengths[] = {k - 1, k, k + 1, k + 2, 2 * k - 1, 2 * k + 2, 4 * k + 1, 500, 1000, 2100};
  for (int nx : lengths) {
    // Each length meets an equal partner, one about a third as long and a very short one. The
    // squares below pass the same object as both factors.
    for (int ny : {nx, nx / 3 + 1, 7}) {
      TBigInt x = random.Make(nx), y = random.Make(ny);
      ASSERT_EQ(Cells(Mul(x, y)), ReferenceProduct(Cells(x), Cells(y))) << nx << " x " << ny;
      ASSERT_EQ(Cells(Mul(y, y)), ReferenceProduct(Cells(y), Cells(y))) << ny << " squared";
    }
  }
}

TEST(BigRandom, DivisionIdentity) {
  RandomBig random;
  for (int round = 0; round < 600; ++round) {
    TBigInt y = random.Make(random.Length());
    // Most dividends are longer than the divisor, some are built as q * y + r to force exact or
    // nearly exact quotients.
    TBigInt x = random.Make(y.cells() + random.Below(2 * y.cells() + 3));
    if (random.Below(4) == 0) {
      // This r may exceed y or have the other sign than the product, so it need not be the
      // remainder of the division; the checks below therefore use only the identity. With a zero
      // in its place the division is exact.
      TBigInt r = random.Make(1 + random.Below(y.cells()), false);
      ASSERT_EQ(BigAdd(x, Mul(x, y), random.Below(2) ? r : TBigInt()), kOk);
    }
    TBigInt q, r, back;
    ASSERT_EQ(BigDivMod(nullptr, x, y, q, r), kOk);
    ASSERT_EQ(BigAdd(back, Mul(q, y), r), kOk);
    ASSERT_EQ(BigToString(back), BigToString(x)) << BigToString(x) << " / " << BigToString(y);
    ASSERT_EQ(BigCompareMag(r, y), 1) << "remainder not below the divisor";
    // Division truncates toward zero: the remainder takes the dividend's sign and the quotient is
    // negative when the signs differ, so -7 by 2 gives -3, remainder -1. Zeros are left out
    // because they carry no sign.
    if (!BigIsZero(r)) {
      ASSERT_EQ(r.negative(), x.negative());
    }
    if (!BigIsZero(q)) {
      ASSERT_EQ(q.negative(), x.negative() != y.negative());
    }
    // Neither result may keep leading zero cells; a zero value is the single cell 0.
    ASSERT_TRUE(q.cell(q.top()) != 0 || q.top() == 0);
    ASSERT_TRUE(r.cell(r.top()) != 0 || r.top() == 0);
  }
}

// Divisors around the length where division turns recursive, with quotients of many lengths.
TEST(BigRandom, LongDivisionIdentity) {
  RandomBig random;
  const int k = 2 * bigint_detail::kRecursiveDivisionLimbs;  // in cells
  for (int ny : {k - 2, k, k + 1, k + 3, 2 * k - 1, 2 * k + 2, 3 * k, 1100}) {
    // A dividend with extra more cells than the divisor gives a quotient of extra or extra + 1
    // cells, so these values set the quotient's length directly.
    for (int extra : {k / 2 - 1, k / 2 + 2, ny - 1, ny + 5, 2 * ny + 9}) {
      TBigInt y = random.Make(ny), x = random.Make(ny + extra), q, r, back;
      ASSERT_EQ(BigDivMod(nullptr, x, y, q, r), kOk);
      ASSERT_EQ(BigAdd(back, Mul(q, y), r), kOk);
      ASSERT_EQ(BigToString(back), BigToString(x)) << ny << " + " << extra << " cells";
      ASSERT_EQ(BigCompareMag(r, y), 1) << ny << " + " << extra << " cells";
    }
    // y * 10^(4 ny) - 1: the quotient is all nines and the partial remainders keep the divisor's
    // top half, where the recursive step must cap its estimate.
    TBigInt y = random.Make(ny, false), x, shift, one, q, r, expected;
    ASSERT_EQ(BigFromText("1" + std::string(4 * size_t(ny), '0'), shift), kOk);
    BigFromInt(one, 1);
    // With s = 10^(4 ny), y * s - 1 = y * (s - 1) + (y - 1), which gives the quotient s - 1 and
    // the remainder y - 1. In small: 7 * 10 - 1 = 69 = 7 * 9 + 6.
    ASSERT_EQ(BigSub(x, Mul(y, shift), one), kOk);
    ASSERT_EQ(BigDivMod(nullptr, x, y, q, r), kOk);
    ASSERT_EQ(BigToString(q), std::string(4 * size_t(ny), '9')) << ny << " cells";
    ASSERT_EQ(BigSub(expected, y, one), kOk);
    ASSERT_EQ(BigToString(r), BigToString(expected)) << ny << " cells";
  }
}

TEST(BigRandom, SmallValuesAgreeWithMachineArithmetic) {
  RandomBig random;
  for (int round = 0; round < 3000; ++round) {
    int64_t a = random.Small(), b = random.Small();
    TBigInt x = FromInt64(a), y = FromInt64(b), s, d, q, r, g;
    ASSERT_EQ(BigAdd(s, x, y), kOk);
    ASSERT_EQ(BigSub(d, x, y), kOk);
    EXPECT_EQ(BigToString(s), Text128(__int128(a) + b));
    EXPECT_EQ(BigToString(d), Text128(__int128(a) - b));
    EXPECT_EQ(BigToString(Mul(x, y)), Text128(__int128(a) * b));
    if (b != 0) {
      ASSERT_EQ(BigDivMod(nullptr, x, y, q, r), kOk);
      // The built-in / and % also truncate toward zero, so signs can be compared directly.
      EXPECT_EQ(BigToString(q), Text128(__int128(a) / b)) << a << " / " << b;
      EXPECT_EQ(BigToString(r), Text128(__int128(a) % b)) << a << " % " << b;
    }
    if (a != 0 || b != 0) {
      ASSERT_EQ(BigGcd(nullptr, x, y, g), kOk);
      uint64_t ua = a < 0 ? 0 - uint64_t(a) : uint64_t(a);
      uint64_t ub = b < 0 ? 0 - uint64_t(b) : uint64_t(b);
      EXPECT_EQ(BigToString(g), std::to_string(std::gcd(ua, ub))) << a << ", " << b;
    }
  }
}

TEST(BigRandom, GcdDividesBothAndLeavesCoprimeCofactors) {
  RandomBig random;
  for (int round = 0; round < 150; ++round) {
    TBigInt common = random.Make(1 + random.Below(40));
    TBigInt x = Mul(common, random.Make(random.Length()));
    TBigInt y = Mul(common, random.Make(random.Length()));
    TBigInt g, qx, qy, r, unit;
    ASSERT_EQ(BigGcd(nullptr, x, y, g), kOk);
    ASSERT_FALSE(g.negative());
    // Three checks pin the gcd down without a reference: it contains the known factor, it divides
    // both numbers, and what is left of them shares nothing more. A result too small fails the
    // first or the last, one too large fails the division. qx is only a placeholder in this first
    // call.
    ASSERT_EQ(BigDivMod(nullptr, g, common, qx, r), kOk);
    ASSERT_TRUE(BigIsZero(r)) << "gcd misses a common factor";
    ASSERT_EQ(BigDivMod(nullptr, x, g, qx, r), kOk);
    ASSERT_TRUE(BigIsZero(r));
    ASSERT_EQ(BigDivMod(nullptr, y, g, qy, r), kOk);
    ASSERT_TRUE(BigIsZero(r));
    ASSERT_EQ(BigGcd(nullptr, qx, qy, unit), kOk);
    ASSERT_TRUE(BigIsUnit(unit)) << BigToString(x) << ", " << BigToString(y);
  }
}

// gcd(F(a), F(b)) = F(gcd(a, b)); neighbouring Fibonacci numbers are Euclid's slowest case.
TEST(BigGcdFibonacci, GcdOfFibonacciNumbers) {
  // fib[0] is used as the default value, zero, and only fib[1] has to be set. The pair 2400, 1600
  // must give F(800), and the neighbours 2400, 2399 must give F(1) = 1.
  std::vector<TBigInt> fib(2401);
  BigFromInt(fib[1], 1);
  for (size_t i = 2; i < fib.size(); ++i) ASSERT_EQ(BigAdd(fib[i], fib[i - 1], fib[i - 2]), kOk);
  const int pairs[][2] = {{2400, 1600}, {2400, 2399}, {1800, 1200}, {997, 2000}, {2400, 30}};
  for (const auto& p : pairs) {
    TBigInt g;
    ASSERT_EQ(BigGcd(nullptr, fib[size_t(p[0])], fib[size_t(p[1])], g), kOk);
    EXPECT_EQ(BigToString(g), BigToString(fib[size_t(std::gcd(p[0], p[1]))]))
        << p[0] << ", " << p[1];
  }
}

// Built backwards from Euclid's remainders with long quotients, so that every step is a long
// division rather than a Lehmer step; times a common factor, which the gcd must return.
TEST(BigRandom, GcdThroughLongQuotients) {
  RandomBig random;
  for (int round = 0; round < 20; ++round) {
    TBigInt next, current;
    BigFromInt(next, 1);
    current = random.Make(1 + random.Below(60), false);
    for (int step = 0; step < 12; ++step) {
      TBigInt previous;
      // Each step runs Euclid backwards: previous = quotient * current + next. The gcd of
      // neighbours does not change, and it starts at 1 because next is 1. For example 5 and 1 with
      // quotient 3 give 16 and 5, still coprime, so after scaling the gcd is exactly the common
      // factor.
      ASSERT_EQ(BigAdd(previous, Mul(random.Make(1 + random.Below(60), false), current), next),
                kOk);
      next = current;
      current = previous;
    }
    TBigInt common = random.Make(1 + random.Below(8), false), g;
    ASSERT_EQ(BigGcd(nullptr, Mul(current, common), Mul(next, common), g), kOk);
    ASSERT_EQ(BigToString(g), BigToString(common)) << "round " << round;
  }
}

TEST(BigRandom, SumsAndDifferencesUndoEachOther) {
  RandomBig random;
  for (int round = 0; round < 500; ++round) {
    TBigInt x = random.Make(random.Length()), y = random.Make(random.Length()), s, back, d, e;
    ASSERT_EQ(BigAdd(s, x, y), kOk);
    ASSERT_EQ(BigSub(back, s, y), kOk);
    ASSERT_EQ(BigToString(back), BigToString(x));
    ASSERT_EQ(BigSub(d, x, y), kOk);
    ASSERT_EQ(BigSub(e, y, x), kOk);
    // x - y and y - x must agree in magnitude and, unless zero, differ in sign.
    ASSERT_EQ(BigCompareMag(d, e), 0);
    if (!BigIsZero(d)) {
      ASSERT_NE(d.negative(), e.negative());
    }
  }
}

TEST(BigRandom, TextRoundTrip) {
  RandomBig random;
  for (int round = 0; round < 300; ++round) {
    TBigInt x = random.Make(random.Length()), back;
    std::string text = BigToString(x);
    // Every cell below the top prints as four digits with its zeros, the top one without padding:
    // -1230045 has the cells 123 and 0045, so 1 + 4 + 3 = 8 characters.
    ASSERT_EQ(text.size(),
              size_t(x.negative()) + 4 * size_t(x.top()) + std::to_string(x.cell(x.top())).size());
    ASSERT_EQ(BigFromText(text, back), kOk);
    ASSERT_EQ(Cells(back), Cells(x)) << text;
    ASSERT_EQ(back.negative(), x.negative());
  }
}

// Results written over an operand must equal the results written elsewhere.
TEST(BigAliasing, ResultOverOperand) {
  RandomBig random;
  for (int round = 0; round < 60; ++round) {
    TBigInt x = random.Make(random.Length()), y = random.Make(random.Length());
    TBigInt expected = Mul(x, x), t = x;
    ASSERT_EQ(BigMul(nullptr, t, t, t), kOk);
    ASSERT_EQ(Cells(t), Cells(expected));
    t = y;
    ASSERT_EQ(BigMul(nullptr, t, x, t), kOk);
    ASSERT_EQ(BigToString(t), BigToString(Mul(x, y)));

    t = x;
    ASSERT_EQ(BigSub(t, t, t), kOk);
    ASSERT_TRUE(BigIsZero(t));
    ASSERT_EQ(t.top(), 0);
    t = x;
    TBigInt sum;
    ASSERT_EQ(BigAdd(sum, x, x), kOk);
    ASSERT_EQ(BigAdd(t, t, t), kOk);
    ASSERT_EQ(BigToString(t), BigToString(sum));
    t = y;
    ASSERT_EQ(BigSub(sum, x, y), kOk);
    ASSERT_EQ(BigSub(t, x, t), kOk);
    ASSERT_EQ(BigToString(t), BigToString(sum));

    TBigInt q, r, a = x, b = y;
    ASSERT_EQ(BigDivMod(nullptr, x, y, q, r), kOk);
    // The quotient goes over the dividend and the remainder over the divisor; the call after it
    // crosses them. Storing one result before the last read of an operand would spoil the other.
    ASSERT_EQ(BigDivMod(nullptr, a, b, a, b), kOk);
    ASSERT_EQ(BigToString(a), BigToString(q));
    ASSERT_EQ(BigToString(b), BigToString(r));
    a = x, b = y;
    ASSERT_EQ(BigDivMod(nullptr, a, b, b, a), kOk);
    ASSERT_EQ(BigToString(b), BigToString(q));
    ASSERT_EQ(BigToString(a), BigToString(r));

    TBigInt g;
    ASSERT_EQ(BigGcd(nullptr, x, y, g), kOk);
    a = x;
    ASSERT_EQ(BigGcd(nullptr, a, y, a), kOk);
    ASSERT_EQ(BigToString(a), BigToString(g));
    b = y;
    ASSERT_EQ(BigLcm(nullptr, x, b, b), kOk);
    TBigInt l;
    ASSERT_EQ(BigLcm(nullptr, x, y, l), kOk);
    ASSERT_EQ(BigToString(b), BigToString(l));
  }
}

// Results land in numbers whose buffers are exactly full, one short, or inline; the sanitizer
// build catches any write past a buffer.
TEST(BigCapacity, ResultsFitEveryBufferSize) {
  RandomBig random;
  for (int need = 1; need <= 16; ++need) {
    for (int held = need - 1; held <= need + 1; ++held) {
      // The factors have need + 1 cells together, so the product has need or need + 1. For need =
      // 4 that is 3 and 2 cells, a product of 4 or 5, and a result number that starts with 3, 4 or
      // 5.
      TBigInt x = random.Make(need / 2 + 1), y = random.Make(need - need / 2);
      TBigInt out;
      if (held > 0) out.Resize(held);
      ASSERT_EQ(BigMul(nullptr, out, x, y), kOk);
      ASSERT_EQ(Cells(out), ReferenceProduct(Cells(x), Cells(y)));
      out = TBigInt();
      if (held > 0) out.Resize(held);
      TBigInt sum;
      ASSERT_EQ(BigAdd(out, x, y), kOk);
      ASSERT_EQ(BigSub(sum, out, y), kOk);
      ASSERT_EQ(BigToString(sum), BigToString(x));
    }
  }
}

TEST(BigCapacity, ResizeKeepsTheCellsThatFit) {
  TBigInt x;
  ASSERT_EQ(BigFromText("123456789012345678901234", x), kOk);
  EXPECT_GE(x.capacity(), x.cells());
  x.Resize(40);
  EXPECT_EQ(x.top(), 39);
  EXPECT_GE(x.capacity(), 40);
  // The number had 6 cells, so the new ones are 6 to 39. They are zeroed here before Trim looks
  // for the top nonzero cell, and the test assumes nothing about what Resize leaves in them.
  for (int i = 6; i < 40; ++i) x.digits()[i] = 0;
  x.Trim();
  EXPECT_EQ(BigToString(x), "123456789012345678901234");
  // Shrinking drops the high cells and keeps the low ones, here 7890 and 1234.
  x.Resize(2);
  EXPECT_EQ(BigToString(x), "78901234");
  TBigInt moved(std::move(x));
  EXPECT_EQ(BigToString(moved), "78901234");
  EXPECT_TRUE(BigIsZero(x));
}

}  // namespace
}  // namespace tabulo
