// The long loops of the analyses give up when the stop key is pressed. The latency from the key
// to the return is printed, not asserted: it depends on the machine.
#include <gtest/gtest.h>

#include <random>

#include "core/analysis/report.h"
#include "core/analysis/simplex.h"
#include "support/seed.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

TMatData Real(int32_t rows, int32_t cols, std::initializer_list<long double> values) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkReal, rows, cols), kOk);
  size_t k = 0;
  for (long double v : values) m.entries[k++].re = v;
  return m;
}

// Beale's problem: with the most negative reduced cost entering and ties to the lowest row, the
// simplex method returns to its first basis every six pivots and never ends.
struct CyclingProblem : testing::Test {
  TMatData f = Real(1, 4, {0.75L, -20, 0.5L, -6});
  TMatData b = Real(3, 4, {0.25L, -8, -1, 9, 0.5L, -12, -0.5L, 3, 0, 0, 1, 0});
  TMatData c = Real(3, 1, {0, 0, 1});
  LpRequest Request(int64_t budget) {
    LpRequest rq;
    rq.f = &f;
    rq.b = &b;
    rq.c = &c;
    rq.budget = budget;
    return rq;
  }
};

TEST_F(CyclingProblem, RunsUntilItsBudgetIsSpent) {
  // An even and an odd budget a cycle apart end on the same pivot.
  const LpResult a = LinearProgram(Request(1000));
  const LpResult b = LinearProgram(Request(1012));
  EXPECT_EQ(a.code, 0);
  EXPECT_EQ(b.code, 0);
  EXPECT_EQ(a.highlightRow, b.highlightRow);
  EXPECT_EQ(a.highlightCol, b.highlightCol);
}

TEST_F(CyclingProblem, StopKeyEndsARunToTheEnd) {
  test::StopAfter stop(1000);
  LpRequest rq = Request(kLpRunToEnd);
  rq.poller = &stop;
  const LpResult r = LinearProgram(rq);
  ASSERT_TRUE(stop.Reached());
  EXPECT_EQ(stop.StopsAnswered(), 1);
  stop.PrintLatency("cycling linear program");
  // Shown as a run whose budget ran out: the tableau with the last chosen pivot.
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.show);
  EXPECT_EQ(r.display.rows, 4);
  EXPECT_GE(r.highlightRow, 0);
}

TEST(ReportStop, StopKeyEndsTheReportOfALargeMatrix) {
  std::mt19937 rng(test::TestSeed());
  std::uniform_int_distribution<int> entry(-9, 9);
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkReal, 120, 120), kOk);
  for (TCplx& z : m.entries) z.re = entry(rng);
  test::StopAfter stop(m.cols + 20);  // past the rank, which asks once per column
  ReportWindow w;
  w.poller = &stop;
  ReportText out;
  ASSERT_EQ(MatrixReport(m, w, out), kOk);
  ASSERT_TRUE(stop.Reached());
  stop.PrintLatency("report of a 120 x 120 matrix");
  EXPECT_NE(out.text.find("n\xe3o pode calcular"), std::string::npos);
}

}  // namespace
}  // namespace tabulo
