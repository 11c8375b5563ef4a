#include "core/formula/argument_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace tabulo {
namespace {

// A kernel that counts the arguments it computes: x / 2, failing for x = -13.
int calls = 0;
int Halve(FmlaFunction, RealArg, RealArg x, Real* out, int n) {
  for (int k = 0; k < n; ++k) {
    ++calls;
    if (x[k] == -13) return k;
    out[k] = x[k] / 2;
  }
  return n;
}

const Real kZero = 0;

// Runs the memo over args in runs of 128, as a fill does; returns the entries that succeed.
int RunAll(ArgumentMemo& memo, const std::vector<Real>& args, std::vector<Real>& out) {
  out.assign(args.size(), 0);
  for (size_t first = 0; first < args.size(); first += 128) {
    int n = int(std::min<size_t>(128, args.size() - first));
    int done = memo.Apply(Halve, nullptr, {&kZero, 0}, {&args[first], 1}, &out[first], n);
    if (done < n) return int(first) + done;
  }
  return int(args.size());
}

bool SameBits(Real a, Real b) {
  return std::memcmp(&a, &b, 10) == 0;
}

TEST(ArgumentMemo, ComputesEachArgumentOnce) {
  std::vector<Real> args;
  for (int r = 0; r < 400; ++r) {
    for (int c = 0; c < 100; ++c) args.push_back(Real(c % 50) + 0.25L);  // 50 arguments
  }
  ArgumentMemo memo(args.size());
  std::vector<Real> out;
  calls = 0;
  ASSERT_EQ(RunAll(memo, args, out), int(args.size()));
  EXPECT_EQ(calls, 50);
  for (size_t k = 0; k < args.size(); ++k) ASSERT_EQ(out[k], args[k] / 2) << k;
}

// The key is the argument's bits: 0 and -0 are two arguments, and so is a value that differs
// in its last bit only.
TEST(ArgumentMemo, TellsApartArgumentsThatCompareEqualOrNearlySo) {
  const Real one = 1;
  std::vector<Real> args;
  for (int k = 0; k < 40000; ++k) {
    switch (k % 4) {
      case 0:
        args.push_back(0.0L);
        break;
      case 1:
        args.push_back(-0.0L);
        break;
      case 2:
        args.push_back(one);
        break;
      default:
        args.push_back(std::nextafter(one, Real(2)));
    }
  }
  ArgumentMemo memo(args.size());
  std::vector<Real> out;
  calls = 0;
  ASSERT_EQ(RunAll(memo, args, out), int(args.size()));
  EXPECT_EQ(calls, 4);
  for (size_t k = 0; k < args.size(); ++k) ASSERT_TRUE(SameBits(out[k], args[k] / 2)) << k;
}

// A failure is never remembered: it ends the fill where the kernel fails.
TEST(ArgumentMemo, EndsAtTheFirstFailure) {
  std::vector<Real> args;
  for (int k = 0; k < 30000; ++k) args.push_back(Real(k % 7));
  args[20001] = -13;
  ArgumentMemo memo(args.size());
  std::vector<Real> out;
  EXPECT_EQ(RunAll(memo, args, out), 20001);
}

// Without repeats the memo gives up, and everything is still computed right.
TEST(ArgumentMemo, GivesUpWithoutRepeats) {
  std::vector<Real> args;
  for (int k = 0; k < 100000; ++k) args.push_back(Real(k) / 3);
  ArgumentMemo memo(args.size());
  std::vector<Real> out;
  calls = 0;
  ASSERT_EQ(RunAll(memo, args, out), int(args.size()));
  EXPECT_EQ(calls, 100000);
  for (size_t k = 0; k < args.size(); ++k) ASSERT_EQ(out[k], args[k] / 2) << k;
  // The same arguments again: a memo that gave up no longer remembers them.
  ASSERT_EQ(RunAll(memo, args, out), int(args.size()));
  EXPECT_EQ(calls, 200000);
}

// A full memo keeps serving what it holds and computes the rest: here it holds nearly all of
// the first 100000 of 600000 new arguments, which then come again.
TEST(ArgumentMemo, KeepsWorkingWhenFull) {
  std::vector<Real> args;
  for (int k = 0; k < 20000; ++k) args.push_back(Real(k % 100) + 0.5L);
  for (int k = 0; k < 600000; ++k) args.push_back(Real(k));
  for (int k = 0; k < 100000; ++k) args.push_back(Real(k));
  ArgumentMemo memo(args.size());
  std::vector<Real> out;
  calls = 0;
  ASSERT_EQ(RunAll(memo, args, out), int(args.size()));
  EXPECT_GE(calls, 600100);
  EXPECT_LT(calls, 610000);
  for (size_t k = 0; k < args.size(); ++k) ASSERT_EQ(out[k], args[k] / 2) << k;
}

}  // namespace
}  // namespace tabulo
