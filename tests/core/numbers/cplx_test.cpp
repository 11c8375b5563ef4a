/*
 * Checks complex arithmetic on extended-precision reals, above all at the edges where a function
 * refuses its input or swaps in a fixed value. Fixed values are compared exactly, while most
 * rounded results are converted to double and compared within a tolerance. What a failure leaves
 * in the output differs between functions, so the tests fill it beforehand.
 */
#include "core/numbers/cplx.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabulo {
namespace {

TEST(CplxDiv, RefusesOnlyTinyDivisorsAndCapsTheReciprocal) {
  TCplx out{7, 7};
  EXPECT_FALSE(CplxDiv(CplxOne, CplxZero, out));
  EXPECT_FALSE(CplxDiv(CplxOne, {1e-17L, 1e-17L}, out));
  EXPECT_EQ(out, (TCplx{7, 7}));  // a refused division leaves the output alone
  // 1e-9 squares below ZeroTol: the quotient uses 1e16 in place of 1e18.
  ASSERT_TRUE(CplxDiv(CplxOne, {1e-9L, 0}, out));
  // 1e-9 * 1e16 = 1e7, where the uncapped quotient would be 1e9.
  EXPECT_NEAR(double(out.re), 1e7, 1e-3);
  // (1 + 2i)(3 - 4i) / 25 = (11 + 2i) / 25.
  ASSERT_TRUE(CplxDiv({1, 2}, {3, 4}, out));
  EXPECT_NEAR(double(out.re), 0.44, 1e-15);
  EXPECT_NEAR(double(out.im), 0.08, 1e-15);
}

TEST(CplxArg, QuadrantsAndSignedZero) {
  EXPECT_EQ(CplxArg(CplxZero), kPi / 2);
  EXPECT_EQ(CplxArg({-1, 0}), kPi);
  // std::atan2 would return -pi for a negative zero here.
  EXPECT_EQ(CplxArg({-1, -0.0L}), kPi);  // -0 >= 0
  EXPECT_EQ(CplxArg({0, -2}), -kPi / 2);
  EXPECT_NEAR(double(CplxArg({-1, -1})), -3 * M_PI / 4, 1e-15);
}

TEST(CplxExp, RangeRules) {
  TCplx out{1, 1};
  // A result too small to matter is a plain zero and a success; one too large is an error.
  EXPECT_EQ(CplxExp({-6000, 0}, out), kOk);
  EXPECT_EQ(out, CplxZero);
  EXPECT_EQ(CplxExp({6000, 0}, out), errRange);
  EXPECT_EQ(CplxExp({1, 2e18L}, out), errRange);
  EXPECT_EQ(CplxExp({0, kPi}, out), kOk);
  EXPECT_NEAR(double(out.re), -1, 1e-18);
}

TEST(CplxPow, ZeroBaseFailsAndPrincipalRoot) {
  TCplx out;
  // Even 0 squared is refused, and the output is cleared.
  EXPECT_EQ(CplxPow(CplxZero, {2, 0}, out), errRange);
  EXPECT_EQ(out, CplxZero);
  // The principal cube root of -8 is 1 + sqrt(3)i, not the real root -2.
  ASSERT_EQ(CplxPow({-8, 0}, {1.0L / 3, 0}, out), kOk);
  EXPECT_NEAR(double(out.re), 1, 1e-15);
  EXPECT_NEAR(double(out.im), std::sqrt(3.0), 1e-15);
}

TEST(CplxLog, ZeroFailsAndValue) {
  TCplx out{5, 5};
  // 1e-9 already counts as zero. Unlike a refused division, a refused logarithm clears the output.
  EXPECT_FALSE(CplxLog({1e-9L, 0}, out));
  EXPECT_EQ(out, CplxZero);
  ASSERT_TRUE(CplxLog({0, 1}, out));
  EXPECT_EQ(out.re, 0);
  EXPECT_EQ(out.im, kPi / 2);
}

TEST(CplxNormalize, ScalesToUnitOrRefuses) {
  TCplx z{3, 4};
  ASSERT_TRUE(CplxNormalize(z));
  EXPECT_NEAR(double(z.re), 0.6, 1e-18);
  TCplx tiny{1e-17L, 0};
  EXPECT_FALSE(CplxNormalize(tiny));
  EXPECT_EQ(tiny.re, 1e-17L);
}

TEST(CplxSizeClass, Boundaries) {
  struct Case {
    Real re;
    int cls;
  } cases[] = {{0, 1}, {1e-3000L, 1}, {1e-20L, 2}, {1, 3}, {1e18L, 3}, {1e19L, 4}, {1e2200L, 5}};
  // Values beyond the range of double show as 0 or inf in the failure message, though the test
  // uses them in full.
  for (const Case& c : cases) EXPECT_EQ(CplxSizeClass({c.re, 0}), c.cls) << double(c.re);
}

TEST(CplxDistances, SmallDistanceIsZero) {
  // Extended precision tells 1 + 1e-17 from 1, so the zero comes from the function's tolerance.
  EXPECT_EQ(CplxDist({1, 1}, {1 + 1e-17L, 1}), 0);
  EXPECT_EQ(CplxDist({0, 0}, {3, 4}), 5);
  EXPECT_EQ(CplxTaxiDist({0, 0}, {3, -4}), 7);
  EXPECT_EQ(CplxDot({1, 2}, {3, 4}), 11);
  EXPECT_EQ(CplxCross({1, 2}, {3, 4}), -2);
}

TEST(Constants, ExtendedPrecisionValues) {
  EXPECT_EQ(sizeof(Real) >= 10, true);
  EXPECT_NEAR(double(ExpArgLimit / std::exp(42.0L)), 1.0, 1e-18);
  EXPECT_EQ(ExpOfLimit, std::exp(5000.0L));
}

}  // namespace
}  // namespace tabulo
