#include "core/formula/formula_fill.h"
#include "support/progress_log.h"
#include "support/stop_after.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabulo {
namespace {

using test::StopAfter;

TEST(FillFormula, DefaultFormula) {
  FormulaEngine e;
  FormulaFill f;
  ASSERT_EQ(FillFormula(e, "3", "3", "sin(i*pi/(i+j))", nullptr, f), kOk);
  ASSERT_EQ(f.rows, 3);
  ASSERT_EQ(f.cols, 3);
  ASSERT_EQ(f.entries.size(), 9u);
  const long double pi = 3.141592653589793116L;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      EXPECT_NEAR(double(f.entries[(r - 1) * 3 + c - 1].re), double(std::sin(r * pi / (r + c))),
                  1e-18);
    }
  }
  EXPECT_EQ(e.Variable('I').re, 3);  // I and J keep the last row and column
  EXPECT_EQ(e.Variable('J').re, 3);
  EXPECT_EQ(e.Root(), nullptr);
}

TEST(FillFormula, SizeChecks) {
  struct Case {
    const char* rows;
    const char* cols;
    Status status;
    int readRows;
  } cases[] = {
      {"0", "5", kOutOfRange, 0},
      {"1000", "1001", kOutOfRange, 0},
      {"abc", "3", kOutOfRange, 0},
      {"-2", "3", kOutOfRange, 0},
      {"65536", "65536", kOutOfRange, 0},  // the product is computed exactly
      {"2.9", "3", kOk, 2},
      {" +4x", "1", kOk, 4},
      {"1000", "1000", kOk, 1000},
  };
  FormulaEngine e;
  for (const Case& c : cases) {
    FormulaFill f;
    EXPECT_EQ(FillFormula(e, c.rows, c.cols, "1", nullptr, f), c.status) << c.rows;
    EXPECT_EQ(f.rows, c.readRows) << c.rows;
    if (c.status != kOk) {
      EXPECT_TRUE(f.entries.empty());
    }
  }
}

TEST(FillFormula, FirstFailureLeavesTheRestZero) {
  FormulaEngine e;
  FormulaFill f;
  ASSERT_EQ(FillFormula(e, "2", "2", "1/(i-j)", nullptr, f), kOk);
  for (const TCplx& v : f.entries) EXPECT_EQ(v, CplxZero);
  ASSERT_EQ(FillFormula(e, "2", "3", "1/(j-2)+5", nullptr, f), kOk);
  ASSERT_EQ(f.entries.size(), 6u);
  EXPECT_EQ(f.entries[0].re, 4);  // 1/(1-2)+5
  for (size_t k = 1; k < 6; ++k) EXPECT_EQ(f.entries[k], CplxZero) << k;
}

TEST(FillFormula, ParserStatusStoresNothing) {
  FormulaEngine e;
  FormulaFill f;
  EXPECT_EQ(FillFormula(e, "2", "2", "(i+j", nullptr, f), kMatrixNotFound);
  EXPECT_TRUE(f.entries.empty());
  EXPECT_EQ(FillFormula(e, "2", "2", "", nullptr, f), kNothingToDo);
}

TEST(FillFormula, IIsTheImaginaryUnitInComplexMode) {
  FormulaEngine e;
  FormulaFill f;
  ASSERT_EQ(FillFormula(e, "2", "2", "i*10+j", nullptr, f), kOk);
  EXPECT_EQ(f.entries[0], (TCplx{11, 0}));
  EXPECT_EQ(f.entries[3], (TCplx{22, 0}));
  e.SetComplexMode(true);
  // Twice: the second run starts with I left at the last row by the first.
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(FillFormula(e, "2", "2", "i*10+j", nullptr, f), kOk);
    EXPECT_EQ(f.entries[0], (TCplx{1, 10})) << run;
    EXPECT_EQ(f.entries[1], (TCplx{2, 10})) << run;
    EXPECT_EQ(f.entries[3], (TCplx{2, 10})) << run;
  }
}

// Stops on the first question it is asked.
class StopAtOnce : public Poller {
 public:
  StopAtOnce() : Poller(1, std::chrono::nanoseconds(0)) {}
  int PollKey() override {
    ++asked;
    return kStopKey;
  }
  int asked = 0;
};

TEST(FillFormula, StopReturnsMinusOneAndNothing) {
  FormulaEngine e;
  FormulaFill f;
  StopAtOnce stop;
  EXPECT_EQ(FillFormula(e, "3", "3", "i+j", &stop, f), kStopped);
  EXPECT_TRUE(f.entries.empty());
  EXPECT_GT(stop.asked, 0);
  EXPECT_EQ(e.Root(), nullptr);
}

TEST(FillFormula, LongLoopsAskThePoller) {
  FormulaEngine e;
  FormulaFill f;
  const char* loops[] = {"sum(k,k,1,2000000000)", "prod(1,k,1,2000000000)+x",
                         "iter(2000000000,x+1)", "binom(0.5,2000000000)+x"};
  for (const char* text : loops) {
    StopAfter stop(51);
    EXPECT_EQ(FillFormula(e, "1", "1", text, &stop, f), kStopped) << text;
  }
  // The trials of the parse are stopped the same way.
  StopAfter stop(11);
  EXPECT_EQ(e.ParseFormula("sum(k,k,1,2000000000)", &stop), kStopped);
  EXPECT_EQ(e.Root(), nullptr);
}

// The entries done are shown as the fill goes, on the planned reals and through the engine, and
// end at all of them, also when a failure ends the fill early.
TEST(FillFormula, ShowsTheEntriesDoneUpToAll) {
  struct Case {
    const char* formula;
    size_t least;  // values shown at the least
  } cases[] = {{"i*j", 3}, {"sum(k,k,1,i+j)", 100}, {"1/(i-j)", 1}};
  for (const Case& c : cases) {
    FormulaEngine e;
    FormulaFill f;
    test::ProgressLog log;
    ASSERT_EQ(FillFormula(e, "30", "40", c.formula, &log, f), kOk) << c.formula;
    EXPECT_TRUE(log.GrewToTheEnd(c.least)) << c.formula << ": " << log.shown.size();
    EXPECT_EQ(log.shown.back().second, 1200) << c.formula;
  }
}

}  // namespace
}  // namespace tabulo
