/*
 * Checks fractions held as separate big numerators and denominators: reduction, sums and
 * differences. Signs are kept where they fall, so a denominator may stay negative and the tests
 * compare both parts as text. Outputs may share storage with operands, and a stopped calculation
 * must leave them as they were.
 */
#include "core/numbers/fraction.h"
#include "support/bigints.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace tabulo {
namespace {

using test::Big;

std::string Text(const TBigInt& n, const TBigInt& d) {
  return BigToString(n) + "/" + BigToString(d);
}

// Both parts are divided by their positive gcd, so neither sign moves: 6/-4 becomes 3/-2. A single
// zero reduces the other part to a unit, even in 5/0, while 0/0 has no gcd and stays as it is.
TEST(ReduceFraction, LowestTermsKeepingTheSigns) {
  struct Case {
    const char *n, *d;
    Status status;
    const char* reduced;
  } cases[] = {
      {"6", "-4", kOk, "3/-2"},
      {"-3", "-9", kOk, "-1/-3"},
      {"0", "5", kOk, "0/1"},
      {"5", "0", kOk, "1/0"},
      {"7", "13", kOk, "7/13"},
      {"0", "0", kInconsistent, "0/0"},
      {"123456789000000", "-987654321000", kOk, "13717421000/-109739369"},
  };
  for (const Case& c : cases) {
    TBigInt n = Big(c.n), d = Big(c.d);
    EXPECT_EQ(ReduceFraction(nullptr, n, d), c.status) << c.n << "/" << c.d;
    EXPECT_EQ(Text(n, d), c.reduced) << c.n << "/" << c.d;
  }
}

TEST(FracSumDifference, LowestTerms) {
  TBigInt n, d;
  ASSERT_EQ(FracSum(nullptr, n, d, Big("1"), Big("2"), Big("1"), Big("3")), kOk);
  EXPECT_EQ(Text(n, d), "5/6");
  ASSERT_EQ(FracDifference(nullptr, n, d, Big("1"), Big("2"), Big("1"), Big("3")), kOk);
  EXPECT_EQ(Text(n, d), "1/6");
  ASSERT_EQ(FracDifference(nullptr, n, d, Big("3"), Big("6"), Big("1"), Big("2")), kOk);
  EXPECT_EQ(Text(n, d), "0/1");
  ASSERT_EQ(FracSum(nullptr, n, d, Big("1"), Big("-4"), Big("1"), Big("4")), kOk);
  EXPECT_EQ(Text(n, d), "0/-1");  // the denominator's sign stays
  // 5 * 4 + 1 * -6 = 14 over -24, reduced by 2.
  ASSERT_EQ(FracSum(nullptr, n, d, Big("5"), Big("-6"), Big("1"), Big("4")), kOk);
  EXPECT_EQ(Text(n, d), "7/-12");
  EXPECT_EQ(FracSum(nullptr, n, d, Big("0"), Big("0"), Big("1"), Big("4")), kInconsistent);
}

// The outputs may be the very operands: a/b = a/b - c/d and c/d = a/b + c/d.
TEST(FracSumDifference, OutputsOverOperands) {
  // Each call works on the results of the one before, so the order matters. The last one also
  // swaps the outputs: d receives the numerator and c the denominator.
  TBigInt a = Big("3"), b = Big("4"), c = Big("5"), d = Big("6");
  ASSERT_EQ(FracDifference(nullptr, a, b, a, b, c, d), kOk);
  EXPECT_EQ(Text(a, b), "-1/12");
  ASSERT_EQ(FracSum(nullptr, c, d, a, b, c, d), kOk);
  EXPECT_EQ(Text(c, d), "3/4");
  ASSERT_EQ(FracSum(nullptr, d, c, c, d, c, d), kOk);
  EXPECT_EQ(Text(d, c), "3/2");
}

// Looks at the keyboard on the first poll, with no waiting time, and finds the stop key there, so
// a calculation stops at its first poll.
class StopPoller : public Poller {
 public:
  StopPoller() : Poller(1, std::chrono::nanoseconds(0)) {}
  int PollKey() override { return kStopKey; }
};

TEST(FracSumDifference, StoppedLeavesTheOutputs) {
  StopPoller stop;
  TBigInt n = Big("9"), d = Big("10");
  EXPECT_EQ(FracSum(&stop, n, d, Big("1"), Big("2"), Big("1"), Big("3")), kStopped);
  EXPECT_EQ(Text(n, d), "9/10");
  EXPECT_EQ(ReduceFraction(&stop, n, d), kStopped);
  EXPECT_EQ(Text(n, d), "9/10");
}

}  // namespace
}  // namespace tabulo
