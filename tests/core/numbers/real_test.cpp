/*
 * Checks rounding to integers, reading numbers from text and the random generator. Reading takes
 * the longest valid start of the text and gives 0 when there is none, and integer results stop at
 * the limits instead of wrapping.
 */
#include "core/numbers/real.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/numbers/number_text.h"
#include "core/numbers/random.h"

namespace tabulo {
namespace {

// The lower limit is -2147483647, so INT32_MIN does not come out even for -3e9.
TEST(RoundToInt, HalvesTowardZeroAndSaturates) {
  struct Case {
    Real x;
    int32_t expected;
  } cases[] = {{2.5L, 2},  {2.51L, 3},         {-2.5L, -2},          {-2.51L, -3},
               {0.49L, 0}, {3e9L, 2147483647}, {-3e9L, -2147483647}, {2147483647.6L, 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.x), c.expected) << double(c.x);
}

// An exponent without digits is ignored, so 1e reads as 1. Hexadecimal and inf, which strtold
// accepts, give 0 here.
TEST(ParseReal, RunTimeDecimalReading) {
  struct Case {
    const char* text;
    Real expected;
  } cases[] = {{"1.5", 1.5L},   {"  -2.25xyz", -2.25L},
               {"+3", 3},       {".5", 0.5L},
               {"1e3", 1000},   {"1e", 1},
               {"2E-2", 0.02L}, {"abc", 0},
               {"", 0},         {"0x10", 0},
               {"inf", 0},      {"-.", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseReal(c.text), c.expected) << c.text;
}

TEST(ParseInt, LeadingDigitsOnly) {
  EXPECT_EQ(ParseInt("2.9"), 2);
  EXPECT_EQ(ParseInt("abc"), 0);
  EXPECT_EQ(ParseInt(" -12x"), -12);
  EXPECT_EQ(ParseInt("99999999999"), 2147483647);
}

// A Portuguese desktop writes a decimal comma; number text must not follow it.
TEST(NumberTextLocale, DecimalCommaLocaleChangesNothing) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the string it returned.
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "pt_BR.UTF-8")) GTEST_SKIP() << "pt_BR.UTF-8 is not generated";
  EXPECT_EQ(ParseReal("1.5"), 1.5L);
  EXPECT_EQ(FormatReal(1.5L, 5, 2), " 1.50");
  // The locale belongs to the whole process and would carry over to later tests.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(RandomBetween, NeverABoundAndReproducible) {
  SeedRandom(42);
  // Starting at the opposite ends lets the first draw set both.
  Real lowest = 1, highest = 0;
  for (int i = 0; i < 200000; ++i) {
    Real r = RandomBetween(0, 1);
    ASSERT_GT(r, 0);
    ASSERT_LT(r, 1);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  // Draws stay at least 5e-7 from either bound; the 1e-18 below allows for rounding.
  EXPECT_GE(lowest, 5e-7L);
  EXPECT_LE(highest, 1 - 5e-7L + 1e-18L);
  SeedRandom(7);
  int32_t a = NextRandom();
  SeedRandom(7);
  EXPECT_EQ(NextRandom(), a);
  EXPECT_GT(a, 0);
}

}  // namespace
}  // namespace tabulo
