/*
 * Pins the behaviour of big integers held in base 10000 cells, lowest cell first, with the sign in
 * a separate flag. Operands are mostly built from decimal text and results read back with
 * BigToString, so the arithmetic cases also rest on the text conversions checked in the first
 * tests. Cells looks at the storage itself where the layout matters. The flag can be set on a
 * zero, so several tests build such a zero by hand and expect it to act as plain zero.
 */
#include "core/numbers/bigint.h"
#include "support/bigints.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tabulo {
namespace {

using test::Big;

// Copies the cells in use. The vector's length takes part in a comparison, so a leftover zero cell
// on top fails a test as well.
std::vector<int> Cells(const TBigInt& x) {
  return std::vector<int>(x.digits(), x.digits() + x.cells());
}

// Leading minus signs are counted: two cancel out, three leave the number negative. A character
// that is not a digit drops out without ending the number, so 1.5 and 1,5 both read as 15.
TEST(BigFromText, ReadsSignsZerosAndStrayCharacters) {
  struct Case {
    const char* text;
    std::vector<int> cells;
    bool negative;
  } cases[] = {
      {"--12", {12}, false},
      {"-0", {0}, false},
      {"007", {7}, false},
      {"12a34", {1234}, false},
      {"1.5", {15}, false},
      {"1,5", {15}, false},
      {"---9", {9}, true},
      {"+3", {3}, false},  // only minus signs are read as signs
      {"123456789", {6789, 2345, 1}, false},
      {"-10000", {0, 1}, true},
      {"0a00005", {5}, false},  // zeros behind a dropped character still lead
      {"-a0", {0}, false},      // a zero never keeps the sign it was typed with
      {"99999999", {9999, 9999}, false},
  };
  for (const Case& c : cases) {
    TBigInt x;
    ASSERT_EQ(BigFromText(c.text, x), kOk) << c.text;
    EXPECT_EQ(Cells(x), c.cells) << c.text;
    EXPECT_EQ(x.negative(), c.negative) << c.text;
  }
}

TEST(BigFromText, TextWithoutDigitsIsRefusedAndLeavesTheNumber) {
  // 00x is refused although it holds zeros, while -a0 in the table above reads as zero.
  for (const char* text : {"", "-", "--", "x", "-x", "00x", "-.,"}) {
    // Starting from a nonzero negative value makes a change to the cells or to the sign visible.
    TBigInt x = Big("-4321");
    EXPECT_EQ(BigFromText(text, x), kNotFound) << text;
    EXPECT_EQ(BigToString(x), "-4321") << text;
  }
}

// Text too long for the width loses whole cells, then its last three characters give way to dots.
// At width 9, -123456789 keeps -1 and 2345, since 6789 would make ten characters, and -12345
// becomes -12 with dots. Width 0 still keeps the top cell, so 12345678 gives 1 and dots.
TEST(BigToText, CutsCellsToTheWidth) {
  struct Case {
    const char* number;
    // lineLength is the number of digits between CRLF breaks, with 0 for no breaks. No break
    // follows the last line, even when it is full.
    int width, lineLength;
    // Cells are numbered from the lowest, so start 1 in 123456789 begins at 2345.
    int32_t start, lowest;  // -1: the top cell
    int blanks;
    const char* text;
  } cases[] = {
      {"-123456789", 8, 0, -1, 0, 0, "-12..."},
      {"-123456789", 20, 0, -1, 0, 0, "-123456789"},
      {"-123456789", 10, 0, -1, 0, 0, "-123456789"},
      {"-123456789", 9, 0, -1, 0, 0, "-12..."},
      {"-123456789", 20, 0, 1, 0, 0, "23456789"},  // sign only with the top cell
      {"123456789", 20, 0, -1, 1, 0, "12345"},     // stops at the lowest cell asked for
      {"123456789", 20, 0, -1, 0, 3, "   123456789"},
      {"123456789", 20, 4, -1, 0, 0, "1234\r\n5678\r\n9"},
      {"12345678", 20, 4, -1, 0, 0, "1234\r\n5678"},
      {"12345678", 0, 0, -1, 0, 0, "1..."},
      {"10000", 0, 0, -1, 0, 0, "..."},  // shorter than the ellipsis itself
      {"-0", 5, 0, -1, 0, 0, "0"},
      {"1000000000001", 40, 0, -1, 0, 0, "1000000000001"},
  };
  for (const Case& c : cases) {
    TBigInt x = Big(c.number);
    // Reading -0 drops the sign, so the flag is set afterwards to hand the formatter a negative
    // zero.
    if (std::string(c.number) == "-0") x.set_negative(true);
    int32_t start = c.start < 0 ? x.top() : c.start;
    EXPECT_EQ(BigToText(x, c.width, c.lineLength, start, c.lowest, c.blanks), c.text)
        << c.number << " width " << c.width;
  }
}

// Cells below the top one need their leading zeros: 100020003 is stored as 1, 2, 3 and must print
// as 1, 0002, 0003.
TEST(BigToString, SignAndInnerZeros) {
  EXPECT_EQ(BigToString(Big("-100020003")), "-100020003");
  EXPECT_EQ(BigToString(Big("0")), "0");
  TBigInt negativeZero;
  negativeZero.set_negative(true);
  EXPECT_EQ(BigToString(negativeZero), "0");
}

TEST(BigIntConversions, FromIntAndToIntLimits) {
  // INT32_MIN is the hard case, as its magnitude 2147483648 has no positive int32_t.
  for (int32_t n : {0, 1, -1, 9999, 10000, -99999999, 100000000, INT32_MAX, INT32_MIN}) {
    TBigInt x;
    BigFromInt(x, n);
    EXPECT_EQ(BigToString(x), std::to_string(n));
    // Ten digits fill at most three cells, here 21, 4748 and 3648.
    EXPECT_LE(x.cells(), 3);
  }
  int32_t v = 0;
  EXPECT_TRUE(BigToInt(Big("99999999"), v));
  EXPECT_EQ(v, 99999999);
  EXPECT_TRUE(BigToInt(Big("-99999999"), v));
  EXPECT_EQ(v, -99999999);
  // The limit is eight digits, which is two full cells, and not the range of int32_t: 100000000
  // would fit the type but is refused.
  EXPECT_FALSE(BigToInt(Big("100000000"), v));
}

TEST(BigPredicates, ZeroUnitAndMagnitudeOrder) {
  TBigInt negativeZero;
  negativeZero.set_negative(true);
  EXPECT_TRUE(BigIsZero(negativeZero));
  EXPECT_TRUE(BigIsUnit(Big("-1")));
  // The lowest and the top cell of 10001 are both 1, so looking at one cell is not enough to
  // recognise a unit.
  EXPECT_FALSE(BigIsUnit(Big("10001")));
  EXPECT_EQ(BigCompareMag(Big("-5"), Big("5")), 0);
  // The result is 1 when the second magnitude is the larger and -1 when the first is, the reverse
  // of the strcmp convention.
  EXPECT_EQ(BigCompareMag(Big("10000"), Big("-9999")), -1);
  EXPECT_EQ(BigCompareMag(Big("19999"), Big("20000")), 1);
  EXPECT_EQ(BigCompareMag(negativeZero, Big("0")), 0);
}

// A difference of equal numbers may leave a zero with the negative flag; every operation must
// still take it for zero.
TEST(BigNegativeZero, CountsAsZeroEverywhere) {
  TBigInt z;
  ASSERT_EQ(BigSub(z, Big("-77"), Big("-77")), kOk);
  ASSERT_TRUE(BigIsZero(z));
  // Sets the flag by hand, so the checks below do not depend on the sign BigSub leaves on a zero.
  z.set_negative(true);
  TBigInt out, q, r;
  int32_t v = 5;
  EXPECT_TRUE(BigToInt(z, v));
  EXPECT_EQ(v, 0);
  EXPECT_EQ(BigToText(z, 10, 0, 0, 0, 0), "0");
  ASSERT_EQ(BigAdd(out, z, Big("-3")), kOk);
  EXPECT_EQ(BigToString(out), "-3");
  ASSERT_EQ(BigSub(out, Big("3"), z), kOk);
  EXPECT_EQ(BigToString(out), "3");
  ASSERT_EQ(BigMul(nullptr, out, z, Big("-3")), kOk);
  EXPECT_FALSE(out.negative());
  EXPECT_EQ(BigDivMod(nullptr, Big("3"), z, q, r), kDivisionByZero);
  ASSERT_EQ(BigDivMod(nullptr, z, Big("-3"), q, r), kOk);
  EXPECT_FALSE(q.negative());
  EXPECT_FALSE(r.negative());
  ASSERT_EQ(BigGcd(nullptr, z, Big("-12"), out), kOk);
  EXPECT_EQ(BigToString(out), "12");
  EXPECT_EQ(BigGcd(nullptr, z, Big("0"), out), kInconsistent);
}

TEST(BigAddSub, SignRules) {
  struct Case {
    const char *x, *y, *sum, *difference;
  } cases[] = {
      {"9999", "1", "10000", "9998"},
      {"-9999", "-1", "-10000", "-9998"},
      {"5", "-7", "-2", "12"},
      {"-5", "7", "2", "-12"},
      {"100000000", "-1", "99999999", "100000001"},
      {"1", "-100000000", "-99999999", "100000001"},
      {"123456789", "0", "123456789", "123456789"},
      {"0", "-3", "-3", "3"},
  };
  for (const Case& c : cases) {
    TBigInt s, d;
    ASSERT_EQ(BigAdd(s, Big(c.x), Big(c.y)), kOk);
    ASSERT_EQ(BigSub(d, Big(c.x), Big(c.y)), kOk);
    EXPECT_EQ(BigToString(s), c.sum) << c.x << " + " << c.y;
    EXPECT_EQ(BigToString(d), c.difference) << c.x << " - " << c.y;
    // The top cell must be nonzero unless the whole number is zero. 100000001 - 100000000 style
    // borrows can empty the top: 100000000 + -1 shrinks from three cells to two.
    EXPECT_EQ(d.cell(d.top()) != 0, !BigIsZero(d));
  }
  TBigInt z;
  ASSERT_EQ(BigSub(z, Big("-123456"), Big("-123456")), kOk);
  EXPECT_TRUE(BigIsZero(z));
  EXPECT_EQ(z.top(), 0);
  EXPECT_EQ(BigToString(z), "0");
}

TEST(BigMul, CellsAndSigns) {
  TBigInt p;
  ASSERT_EQ(BigMul(nullptr, p, Big("9999"), Big("9999")), kOk);
  // 9999 * 9999 = 99980001, which splits into 9998 and 0001.
  EXPECT_EQ(Cells(p), (std::vector<int>{1, 9998}));
  ASSERT_EQ(BigMul(nullptr, p, Big("-10000"), Big("10000")), kOk);
  EXPECT_EQ(BigToString(p), "-100000000");
  // Two factors of two cells could fill four; this product needs three, so the top index must come
  // down to 2.
  EXPECT_EQ(p.top(), 2);
  ASSERT_EQ(BigMul(nullptr, p, Big("-10000"), Big("-0")), kOk);
  EXPECT_TRUE(BigIsZero(p));
  EXPECT_EQ(BigToString(p), "0");
}

// The quotient drops its fraction and the remainder takes the sign of the dividend, so that x = q
// * y + r: 7 / -2 gives -3 and 1, as -3 * -2 + 1 = 7.
TEST(BigDivMod, TruncatesTowardZero) {
  struct Case {
    const char *x, *y, *q, *r;
  } cases[] = {
      {"7", "-2", "-3", "1"},
      {"-7", "-2", "3", "-1"},
      {"-7", "2", "-3", "-1"},
      {"7", "2", "3", "1"},
      {"0", "-5", "0", "0"},
      {"-123456789", "-1", "123456789", "0"},
      {"123456789", "-1", "-123456789", "0"},
      {"-3", "123456789", "0", "-3"},
      {"-123456789", "123456789", "-1", "0"},
      {"-8", "2", "-4", "0"},
      {"100000000", "9999", "10001", "1"},
      {"99999999999999999999", "99999999", "1000000010000", "9999"},
  };
  for (const Case& c : cases) {
    TBigInt q, r;
    ASSERT_EQ(BigDivMod(nullptr, Big(c.x), Big(c.y), q, r), kOk) << c.x << " / " << c.y;
    EXPECT_EQ(BigToString(q), c.q) << c.x << " / " << c.y;
    EXPECT_EQ(BigToString(r), BigToString(Big(c.r))) << c.x << " / " << c.y;
  }
  // Nonzero starting values show that a division by zero clears both outputs as well as returning
  // its status.
  TBigInt q = Big("5"), r = Big("6");
  EXPECT_EQ(BigDivMod(nullptr, Big("12"), Big("-0"), q, r), kDivisionByZero);
  EXPECT_TRUE(BigIsZero(q));
  EXPECT_TRUE(BigIsZero(r));
}

// A refused call still writes 1 to its output. A single zero is accepted by the gcd, which returns
// the other magnitude, but not by the lcm; results are positive whatever the operands' signs.
TEST(BigGcdLcm, EdgeCases) {
  struct Case {
    const char *x, *y;
    Status gcdStatus;
    const char* gcd;
    Status lcmStatus;
    const char* lcm;
  } cases[] = {
      {"0", "-5", kOk, "5", kInconsistent, "1"},
      {"6", "-6", kOk, "6", kOk, "6"},
      {"12", "18", kOk, "6", kOk, "36"},
      {"-12", "-18", kOk, "6", kOk, "36"},
      {"0", "0", kInconsistent, "1", kInconsistent, "1"},
      {"-1", "123456789", kOk, "1", kOk, "123456789"},
      {"100000000", "30000", kOk, "10000", kOk, "300000000"},
  };
  for (const Case& c : cases) {
    TBigInt g, l;
    EXPECT_EQ(BigGcd(nullptr, Big(c.x), Big(c.y), g), c.gcdStatus) << c.x << ", " << c.y;
    EXPECT_EQ(BigToString(g), c.gcd) << c.x << ", " << c.y;
    EXPECT_FALSE(g.negative());
    EXPECT_EQ(BigLcm(nullptr, Big(c.x), Big(c.y), l), c.lcmStatus) << c.x << ", " << c.y;
    EXPECT_EQ(BigToString(l), c.lcm) << c.x << ", " << c.y;
    EXPECT_FALSE(l.negative());
  }
}

}  // namespace
}  // namespace tabulo
