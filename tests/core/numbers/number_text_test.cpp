/*
 * Checks the text forms of real and complex numbers, and the small string helpers for padding and
 * minus signs. Expected digits are written out or taken from printf, and the random values follow
 * the test seed so that a failure can be repeated.
 */
#include "core/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "support/seed.h"

namespace tabulo {
namespace {

TEST(FormatReal, FixedPointWidthAndDecimals) {
  EXPECT_EQ(FormatReal(2.5L, 5, 3), "2.500");
  EXPECT_EQ(FormatReal(-2.5L, 8, 1), "    -2.5");
  EXPECT_EQ(FormatReal(0.125L, 0, 2), "0.12");  // ties to even on the exact binary value
  EXPECT_EQ(FormatReal(Real(1e30), 0, 0), "1000000000000000019884624838656");  // the double 1e30
  // A width of 0 does not cut the number: 1e300 has 301 digits.
  EXPECT_EQ(FormatReal(1e300L, 0, 0).size(), 301u);
}

// glibc rounds the exact binary value correctly; FormatReal must give the same digits.
TEST(FormatReal, AgreesWithPrintfOnRandomValues) {
  std::mt19937_64 gen(test::TestSeed());
  std::uniform_real_distribution<double> mant(-1, 1);
  std::uniform_int_distribution<int> exp10(-8, 12), dec(0, 18);
  for (int i = 0; i < 2000; ++i) {
    Real x = Real(mant(gen)) * std::pow(10.0L, exp10(gen));
    int d = dec(gen);
    char buf[128];
    // The width has room for one digit, the point and the decimals; longer values must overrun it
    // uncut, as printf lets them.
    std::snprintf(buf, sizeof buf, "%*.*Lf", d + 2, d, x);
    ASSERT_EQ(FormatReal(x, d + 2, d), buf);
  }
}

TEST(FormatCplx, RealAndComplexForms) {
  EXPECT_EQ(FormatCplx({2.5L, 0}, 100, 3, false), "2.500");
  EXPECT_EQ(FormatCplx({2.5L, -0.25L}, 100, 3, true), "2.500 - 0.250i");
  EXPECT_EQ(FormatCplx({2, 0}, 100, 3, true), "2.000 + 0.000i");
  // The sign between the parts comes from comparing the value, so a negative zero gets a plus.
  EXPECT_EQ(FormatCplx({2, -0.0L}, 100, 3, true), "2.000 + 0.000i");
  // The finished text is cut at 7 characters, even in the middle of the number.
  EXPECT_EQ(FormatCplx({2.5L, -0.25L}, 7, 3, true), "2.500 -");
}

TEST(TextHelpers, PadReplaceRemove) {
  EXPECT_EQ(PadLeft(5, "12", '0'), "00012");
  // Text longer than the width loses its end.
  EXPECT_EQ(PadLeft(2, "123"), "12");
  EXPECT_EQ(PadLeft(3, "abc"), "abc");
  std::string t = "-1 - -2";
  ReplaceMinus(t, '\x96');
  // The literal is split because a hex escape takes in the hex digits that follow it, here the 1
  // and the 2.
  EXPECT_EQ(t,
            "\x96"
            "1 \x96 \x96"
            "2");
  RemoveChar(t, ' ');
  EXPECT_EQ(t,
            "\x96"
            "1\x96\x96"
            "2");
}

}  // namespace
}  // namespace tabulo
