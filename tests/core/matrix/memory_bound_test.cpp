// Runaway exact results end with kNoMemory (or the stop key) instead of growing until the
// kernel kills the program, and the long exact algorithms give up when the stop key is pressed.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "core/matrix/calc/calc_eval.h"
#include "core/matrix/calc/calc_parse.h"
#include "core/matrix/exact/exact.h"
#include "support/seed.h"
#include "support/stop_after.h"

#if defined(__SANITIZE_ADDRESS__)
#define TABULO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABULO_ASAN 1
#endif
#endif

namespace tabulo {
namespace {

TMatData Exact(int32_t rows, int32_t cols, std::initializer_list<int32_t> nums) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, rows, cols), kOk);
  size_t i = 0;
  for (int32_t v : nums) BigFromInt(m.integers[i++], v);
  return m;
}

std::vector<std::string> Texts(const TMatData& m) {
  std::vector<std::string> out;
  for (const TBigInt& x : m.integers) out.push_back(BigToString(x));
  return out;
}

// Evaluates text in integer mode over the single letter M.
Status Calculate(const std::string& text, const TMatData& m, Poller* poller) {
  std::unique_ptr<TCalcNode> tree;
  if (Status s = ParseCalc(text, true, tree); s != kOk) return s;
  CalcEnv env{[&m](char c) { return c == 'M' ? &m : nullptr; }, true, poller};
  return EvalCalc(env, *tree);
}

// M^99999999 of a 3 x 3 matrix whose entries grow without end, in a child process whose
// address space is limited (when no sanitizer needs the room), so that a runaway ends the
// child and not the test program. The cell limit is lowered so that the run reaches it in a
// moment. The child exits with 0 when the result was kNoMemory, or the stop key (pressed after
// a great deal of work, as a user would), with M unchanged.
TEST(MemoryBound, RunawayPowerEndsWithNoMemoryAndLeavesTheMatrix) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
#ifndef TABULO_ASAN
    struct rlimit limit = {rlim_t(1) << 31, rlim_t(1) << 31};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    TBigInt::SetCellLimit(1 << 14);
    const TMatData m = Exact(3, 3, {1, 1, 0, 1, 0, 1, 0, 1, 2});
    const std::vector<std::string> before = Texts(m);
    test::StopAfter stop(1 << 20, kPollBudget);
    const Status s = Calculate("M^99999999", m, &stop);
    std::printf("[ outcome  ] status %d%s\n", s.code(),
                stop.Reached() ? " after the stop key" : "");
    std::fflush(stdout);
    ::_exit((s == kNoMemory || s == kStopped) && Texts(m) == before ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The default cell limit: about four million digits are held, a product or a text past it is
// refused as memory exhaustion at once, leaving what every failed operation leaves.
TEST(MemoryBound, NumbersStopAtTheDefaultCellLimit) {
  const int64_t cells = TBigInt::CellLimit();
  EXPECT_GE(cells * 4, 4000000);
  EXPECT_LE(cells * 4, 8000000);
  TBigInt x;
  ASSERT_EQ(BigFromText(std::string(size_t(cells) * 4, '9'), x), kOk);
  EXPECT_EQ(x.cells(), cells);
  TBigInt y;
  EXPECT_EQ(BigFromText(std::string(size_t(cells) * 4 + 1, '7'), y), kNoMemory);
  EXPECT_EQ(BigToString(y), "0");
  ASSERT_EQ(BigFromText(std::string(size_t(cells) * 2 + 4, '9'), y), kOk);
  EXPECT_EQ(BigMul(nullptr, y, y, y), kNoMemory);
  EXPECT_EQ(BigToString(y), "1");
}

TMatData RandomExact(int32_t n, int digits, std::mt19937& rng) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, n, n), kOk);
  for (int64_t i = 0; i < m.count(); ++i) {
    std::string text = rng() % 2 ? "-" : "";
    for (int d = 0; d < digits; ++d) text += char('1' + rng() % 9);
    BigFromText(text, m.integers[size_t(i)]);
  }
  return m;
}

TEST(ExactStop, StopKeyEndsInverseSolveAndPower) {
  std::mt19937 rng(test::TestSeed());
  const TMatData m = RandomExact(90, 30, rng);
  TMatData b;
  ASSERT_EQ(MakeMatrix(b, mkInteger, 90, 1), kOk);
  for (TBigInt& x : b.integers) BigFromInt(x, 1);
  {
    test::StopAfter stop(20);
    TMatData inverse;
    TBigInt detNum, detDen;
    EXPECT_EQ(ExactInverse(&stop, m, inverse, detNum, detDen), kStopped);
    stop.PrintLatency("exact inverse 90 x 90");
    EXPECT_EQ(stop.StopsAnswered(), 1);
  }
  {
    test::StopAfter stop(20);
    TMatData x, k;
    int32_t rank = 0;
    EXPECT_EQ(ExactSolve(&stop, m, b, x, k, rank), kStopped);
    stop.PrintLatency("exact solve 90 x 90");
    EXPECT_EQ(stop.StopsAnswered(), 1);
  }
  {
    test::StopAfter stop(20);
    const TMatData small = Exact(3, 3, {1, 1, 0, 1, 0, 1, 0, 1, 2});
    EXPECT_EQ(Calculate("M^9999999", small, &stop), kStopped);
    stop.PrintLatency("power M^9999999");
    EXPECT_EQ(stop.StopsAnswered(), 1);
  }
}

// Inputs the fuzzer found to run on after the stop key, over its workspace: A = [-4 3; -1 6],
// D = [5]. Each asked the poller too seldom in the modular inverse or power, or rebuilt its
// residues without asking at all. The stop comes at several points of the work; wherever it
// comes, the work ends there.
TEST(ExactStop, FuzzFindingsGiveUpAtTheFirstStop) {
  const TMatData a = Exact(2, 2, {-4, 3, -1, 6});
  const TMatData d = Exact(1, 1, {5});
  const char* texts[] = {"2A^99599999", "99/D'^149/D'^151510/9", "961D9999999991D^99922",
                         "93D^2 29129A/A^2 14/A^2 115"};
  for (const char* text : texts) {
    for (int look : {1, 7, 60, 500}) {
      std::unique_ptr<TCalcNode> tree;
      ASSERT_EQ(ParseCalc(text, true, tree), kOk) << text;
      test::StopAfter stop(look);
      CalcEnv env{[&](char c) { return c == 'A' ? &a : c == 'D' ? &d : nullptr; }, true, &stop};
      const Status s = EvalCalc(env, *tree);
      EXPECT_LE(stop.StopsAnswered(), 1) << text << " at look " << look;
      if (stop.Reached()) {
        EXPECT_TRUE(s == kStopped || s == kNoMemory)
            << text << " at look " << look << ": " << s.code();
        stop.PrintLatency(text);
      }
    }
  }
}

}  // namespace
}  // namespace tabulo
