/*
 * Checks conversion between real matrices and exact ones, and the text of single fractions. An
 * exact matrix keeps its numerators in integers with one common denominator after them, so the
 * tests read values as numerator over denom(). Reals go in by their shortest decimal text and come
 * back as the nearest real, which is why round trips are compared for equality and not within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/matrix/fraction_text.h"
#include "core/matrix/mode_convert.h"
#include "core/numbers/real.h"
#include "core/numbers/shortest_real.h"
#include "support/matrices.h"

namespace tabulo {
namespace {

std::vector<std::string> Integers(const TMatData& m) {
  std::vector<std::string> out;
  for (const TBigInt& x : m.integers) out.push_back(BigToString(x));
  return out;
}

TEST(ModeConvert, RealsBecomeTheirShortestDecimalsOverOneDenominator) {
  // 0.1 is the binary value nearest 1/10, yet converts to 1/10 itself; 1/3 converts to the
  // 20-digit decimal that reads back as the same real.
  TMatData exact;
  ASSERT_EQ(RealToExact(nullptr, test::RealMatrix(1, 3, {0.1L, -2.5L, 7}), exact), kOk);
  // The three numerators come first and the shared denominator 10 last: 1/10, -25/10, 70/10.
  EXPECT_EQ(Integers(exact), (std::vector<std::string>{"1", "-25", "70", "10"}));
  ASSERT_EQ(RealToExact(nullptr, test::RealMatrix(1, 1, {1.0L / 3}), exact), kOk);
  const std::string shortest = ShortestRealText(1.0L / 3);
  EXPECT_EQ(ParseReal(shortest), 1.0L / 3);
  // num / den = digits / 10^k, checked by cross-multiplication.
  TBigInt digits, power, left, right;
  // substr(2) drops the leading "0.", so the digits stand over a 1 followed by as many zeros.
  // Cross-multiplying makes the check independent of whether the stored fraction was reduced.
  ASSERT_EQ(BigFromText(shortest.substr(2), digits), kOk);
  ASSERT_EQ(BigFromText("1" + std::string(shortest.size() - 2, '0'), power), kOk);
  ASSERT_EQ(BigMul(nullptr, left, exact.integers[0], power), kOk);
  ASSERT_EQ(BigMul(nullptr, right, digits, exact.denom()), kOk);
  EXPECT_EQ(BigToString(left), BigToString(right));
}

TEST(ModeConvert, LargeAndTinyValuesSurviveBothWays) {
  // The third and fourth values lie near the two ends of the 80-bit range, and one denominator has
  // to serve all five.
  const std::vector<Real> values = {1e300L, -1.5e-300L, 1.18e4932L, 3.6e-4951L, 0};
  TMatData exact, real;
  ASSERT_EQ(RealToExact(nullptr, test::RealMatrix(1, 5, values), exact), kOk);
  ASSERT_EQ(ExactToReal(exact, real), kOk);
  EXPECT_EQ(test::RealParts(real), values);
  // 10^300 is a 301-digit numerator over the common denominator's share.
  EXPECT_GT(BigToString(exact.integers[0]).size(), 300u);
}

TEST(ModeConvert, IntegerMatricesBecomeTheNearestReals) {
  TMatData exact;
  ASSERT_EQ(MakeMatrix(exact, mkInteger, 1, 3), kOk);
  BigFromInt(exact.integers[0], 1);
  BigFromInt(exact.integers[1], -2);
  BigFromInt(exact.integers[2], 30);
  BigFromInt(exact.denom(), 3);
  TMatData real;
  ASSERT_EQ(ExactToReal(exact, real), kOk);
  EXPECT_EQ(test::RealParts(real), (std::vector<Real>{1.0L / 3, -2.0L / 3, 10}));
  // Beyond the reals: 10^5000.
  ASSERT_EQ(BigFromText("1" + std::string(5000, '0'), exact.integers[0]), kOk);
  // 10^5000 / 3 exceeds the largest 80-bit real, about 1.19e4932.
  EXPECT_EQ(ExactToReal(exact, real), kOutOfRange);
  // The source here is already an integer matrix, which this direction refuses.
  EXPECT_EQ(RealToExact(nullptr, exact, real), kInconsistent);
}

TEST(FractionText, ReducedFractionsAndRoundedDecimals) {
  TBigInt n, d;
  BigFromInt(n, 4);
  BigFromInt(d, -12);
  // 4/-12 is divided by 4 and the sign moves to the numerator.
  EXPECT_EQ(FractionText(n, d), "-1/3");
  EXPECT_EQ(DecimalText(n, d, 5), "-0.33333");
  BigFromInt(n, 2);
  BigFromInt(d, 3);
  EXPECT_EQ(DecimalText(n, d, 5), "0.66667");
  // With no decimals there is no point either: 0.667 rounds up to 1.
  EXPECT_EQ(DecimalText(n, d, 0), "1");
  BigFromInt(n, -1);
  BigFromInt(d, 2000000);
  EXPECT_EQ(DecimalText(n, d, 5), "0.00000");  // rounds to zero: no sign
  BigFromInt(n, -5);
  BigFromInt(d, 2);
  EXPECT_EQ(DecimalText(n, d, 0), "-3");  // half away from zero
  EXPECT_EQ(FractionText(n, d), "-5/2");
}

}  // namespace
}  // namespace tabulo
