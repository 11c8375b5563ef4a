#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "core/numbers/bigint.h"
#include "core/numbers/poller.h"
#include "support/bigints.h"
#include "support/seed.h"
#include "support/stop_after.h"

// The gcd against Euclid's algorithm by long division, on operands drawn from std::mt19937
// seeded with TestSeed() (a failure replays with TABULO_SEED). The lengths cover machine words,
// numbers of a few binary words (where the leading words are the whole numbers), long numbers,
// and a much shorter second operand; the shapes cover long quotients, words full of ones and
// pairs that differ by a small multiple.
namespace tabulo {
namespace {

using test::Big;

TBigInt Mul(const TBigInt& x, const TBigInt& y) {
  TBigInt p;
  EXPECT_EQ(BigMul(nullptr, p, x, y), kOk);
  return p;
}

TBigInt Add(const TBigInt& x, const TBigInt& y) {
  TBigInt s;
  EXPECT_EQ(BigAdd(s, x, y), kOk);
  return s;
}

TBigInt Power(const TBigInt& base, int e) {
  TBigInt p = Big("1"), b = base;
  for (; e > 0; e /= 2) {
    if (e % 2 == 1) p = Mul(p, b);
    if (e > 1) b = Mul(b, b);
  }
  return p;
}

// gcd(x, y) the slow way, a remainder at a time.
std::string EuclidGcd(TBigInt x, TBigInt y) {
  x.set_negative(false);
  y.set_negative(false);
  while (!BigIsZero(y)) {
    TBigInt q, r;
    EXPECT_EQ(BigDivMod(nullptr, x, y, q, r), kOk);
    x = std::move(y);
    y = std::move(r);
  }
  return BigToString(x);
}

std::string Gcd(const TBigInt& x, const TBigInt& y) {
  TBigInt g;
  EXPECT_EQ(BigGcd(nullptr, x, y, g), kOk);
  EXPECT_FALSE(g.negative());
  return BigToString(g);
}

class Draw {
 public:
  Draw() : gen_(test::TestSeed()) {}
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

  // A number of `digits` digits, negative half the time.
  TBigInt Number(int digits) {
    std::string text(1, char('1' + Below(9)));
    for (int i = 1; i < digits; ++i) text += char('0' + Below(10));
    return Big(Below(2) == 0 ? text : "-" + text);
  }

  // Lengths in digits from every range the gcd treats differently: machine words (up to 16),
  // one or two binary words (up to 38), up to four (77), and beyond.
  int Digits() {
    static const int kRanges[][2] = {{1, 16}, {17, 38}, {39, 77}, {78, 400}, {400, 1300}};
    const auto& r = kRanges[Below(Below(8) == 0 ? 5 : 4)];
    return r[0] + Below(r[1] - r[0] + 1);
  }

 private:
  std::mt19937 gen_;
};

TEST(BigGcdRandom, MatchesEuclidAcrossLengths) {
  Draw draw;
  for (int round = 0; round < 400; ++round) {
    // A common factor of its own length, so that gcds of every length come out.
    const TBigInt common = draw.Number(draw.Digits() / (1 + draw.Below(3)));
    const TBigInt x = Mul(common, draw.Number(draw.Digits()));
    const TBigInt y = Mul(common, draw.Number(draw.Digits()));
    ASSERT_EQ(Gcd(x, y), EuclidGcd(x, y)) << BigToString(x) << ", " << BigToString(y);
  }
}

// x = m y + e: the first quotient is m, near the limits of a Lehmer step or of the digits it
// sees, or beyond them; e = 0 makes y the gcd at once.
TEST(BigGcdRandom, NearMultiples) {
  Draw draw;
  const char* multipliers[] = {"1",
                               "2",
                               "3",
                               "2147483647",
                               "2147483648",
                               "2147483649",
                               "4294967296",
                               "4611686018427387904",
                               "9223372036854775808",
                               "18446744073709551615",
                               "100000000",
                               "10000000000000000",
                               "340282366920938463463374607431768211456"};
  const char* offsets[] = {"0", "1", "-1", "12345678901234567890"};
  for (const char* m : multipliers) {
    for (const char* e : offsets) {
      for (int round = 0; round < 6; ++round) {
        const TBigInt y = draw.Number(30 + draw.Below(300));
        const TBigInt x = Add(Mul(Big(m), y), Big(e));
        ASSERT_EQ(Gcd(x, y), EuclidGcd(x, y)) << m << " * y + " << e << ", y " << BigToString(y);
      }
    }
  }
}

// gcd(b^m - 1, b^n - 1) = b^gcd(m, n) - 1. With b a power of two the numbers are words full of
// ones at every alignment, with b = 10 limbs full of nines; Euclid's quotients are long.
TEST(BigGcdStructured, RepunitsInAnyBase) {
  const TBigInt minusOne = Big("-1");
  const char* bases[] = {"2", "8", "18446744073709551616", "10", "100000000"};
  const int exponents[][2] = {{64, 128}, {192, 128},  {300, 200}, {640, 576},
                              {61, 1},   {1001, 143}, {997, 991}, {360, 84}};
  for (const char* base : bases) {
    for (const auto& e : exponents) {
      const TBigInt b = Big(base);
      // Keep the operands below a few thousand digits whatever the base.
      const int scale = BigCompareMag(b, Big("1000")) < 0 ? 1 : 8;
      const int m = e[0] / scale + 1, n = e[1] / scale + 1;
      const TBigInt x = Add(Power(b, m), minusOne), y = Add(Power(b, n), minusOne);
      EXPECT_EQ(Gcd(x, y), BigToString(Add(Power(b, std::gcd(m, n)), minusOne)))
          << base << "^" << m << " - 1, " << base << "^" << n << " - 1";
    }
  }
}

// A long gcd nearly as long as the operands comes out of the short cofactor; here the cofactor's
// top word is as full as it gets, and the gcd's top word holds a single bit.
TEST(BigGcdStructured, LongGcdsWithShortCofactors) {
  Draw draw;
  const TBigInt word = Power(Big("2"), 64);
  const TBigInt c = Add(word, Big("-3")), d = Add(word, Big("7"));  // gcd(c, d) = 1
  for (int words : {1, 2, 3, 6, 8, 9, 12, 20}) {
    TBigInt offset = draw.Number(1 + 19 * words - 10 * (words > 1));
    offset.set_negative(false);
    const TBigInt g = Add(Power(word, words), offset);
    EXPECT_EQ(Gcd(Mul(g, d), Mul(g, c)), BigToString(g)) << words << " words";
    EXPECT_EQ(Gcd(Mul(g, c), Mul(g, Big("5"))), BigToString(g)) << words << " words";
  }
}

TEST(BigGcdStructured, SignsZerosAndEqualMagnitudesOfLongNumbers) {
  const TBigInt x = Big("-" + std::string(150, '7') + "3"), zero = Big("0");
  const std::string magnitude = BigToString(x).substr(1);
  EXPECT_EQ(Gcd(x, zero), magnitude);
  EXPECT_EQ(Gcd(zero, x), magnitude);
  TBigInt minus = x;
  minus.set_negative(false);
  EXPECT_EQ(Gcd(x, minus), magnitude);
  EXPECT_EQ(Gcd(x, x), magnitude);
  TBigInt g = x;
  ASSERT_EQ(BigGcd(nullptr, g, Mul(x, Big("-6")), g), kOk);  // the result over an operand
  EXPECT_EQ(BigToString(g), magnitude);
}

// Every place the gcd asks abandons the work cleanly, whichever step it is in.
TEST(BigGcdStop, EveryAskCanStop) {
  Draw draw;
  const TBigInt common = draw.Number(200);
  const struct {
    TBigInt x, y;
  } pairs[] = {{Mul(common, draw.Number(500)), Mul(common, draw.Number(480))},
               {draw.Number(900), draw.Number(60)},
               {Mul(common, draw.Number(6)), Mul(common, draw.Number(5))},
               {Power(Big("18446744073709551616"), 9), Add(Power(Big("2"), 200), Big("-1"))}};
  for (const auto& p : pairs) {
    const std::string expected = EuclidGcd(p.x, p.y);
    for (int k = 1;; ++k) {
      test::StopAfter stop(k);
      TBigInt g = Big("55");
      const Status s = BigGcd(&stop, p.x, p.y, g);
      if (!stop.Reached()) {
        ASSERT_EQ(s, kOk);
        EXPECT_EQ(BigToString(g), expected);
        EXPECT_GT(k, 3) << "a long gcd asks more than a few times";
        break;
      }
      ASSERT_EQ(s, kStopped) << "stopped at ask " << k;
      ASSERT_EQ(BigToString(g), "1");
    }
  }
}

}  // namespace
}  // namespace tabulo
