// Formula fills give up when the stop key is pressed, with the work budget of the program's own
// poller: the stop comes at the third look, well inside every loop and fill below. The latency
// is printed, not asserted: it depends on the machine.
#include <gtest/gtest.h>

#include <string>

#include "core/formula/formula_fill.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

TEST(FillStop, LongLoopsAndLargeFillsStopAtTheFirstStop) {
  const struct {
    const char* rows;
    const char* cols;
    const char* formula;
  } cases[] = {
      {"1", "1", "sum(k,k,1,2000000000)"},
      {"1", "1", "prod(1+1/k,k,1,2000000000)"},
      {"1", "1", "iter(2000000000,x/2+1)"},
      {"1", "1", "sum(k,k,1,2000000000)*iter(2000000000,x+1)"},
      {"1000", "1000", "sum(k*i,k,1,j)"},
      {"1000", "1000", "gamma(i/j)+binom(i,j)"},
      {"1000", "1000", "sin(i*pi/(i+j))+sqrt(j)"},  // on plain reals, a run at a time
  };
  for (const auto& c : cases) {
    FormulaEngine engine;
    FormulaFill fill;
    test::StopAfter stop(3, kPollBudget);
    EXPECT_EQ(FillFormula(engine, c.rows, c.cols, c.formula, &stop, fill), kStopped) << c.formula;
    // A stopped loop ends at once; a product of two loops may ask once more in the second.
    EXPECT_GE(stop.StopsAnswered(), 1) << c.formula;
    EXPECT_LE(stop.StopsAnswered(), 2) << c.formula;
    EXPECT_TRUE(fill.entries.empty()) << c.formula;
    const std::string what = std::string(c.rows) + " x " + c.cols + " of " + c.formula;
    stop.PrintLatency(what.c_str());
  }
}

}  // namespace
}  // namespace tabulo
