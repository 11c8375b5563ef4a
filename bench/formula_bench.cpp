// Formula matrices of 1000 x 1000 entries: the default formula and one of about twenty nodes,
// in real and in complex mode (where I is the imaginary unit, so the values differ but the
// work is of the same kind); in real mode also a formula of i - j, whose arguments repeat
// along every diagonal, and one whose arguments never repeat; and two formulas with loops (SUM,
// ITER), which every entry evaluates on the engine's tree.
#include <benchmark/benchmark.h>

#include "core/formula/formula_fill.h"

namespace tabulo {
namespace {

constexpr const char* kDefault = "sin(i*pi/(i+j))";
constexpr const char* kTwentyNodes = "sqrt(i^2+j^2)*cos(i/j)+exp(-(i+j)/100)";
constexpr const char* kDiagonals = "exp(-abs(i-j)/10)*cos(i-j)";
constexpr const char* kDistinct = "sin(i+j/1000)";
constexpr const char* kSum = "sum(k*i/(k+j),k,1,4)";
constexpr const char* kIter = "iter(3,x/2+i/j)";

void FillMillion(benchmark::State& state, const char* formula, bool complex) {
  FormulaEngine engine;
  engine.SetComplexMode(complex);
  FormulaFill fill;
  for (auto _ : state) {
    Status st = FillFormula(engine, "1000", "1000", formula, nullptr, fill);
    if (st != kOk) state.SkipWithError("fill failed");
    benchmark::DoNotOptimize(fill.entries.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}

BENCHMARK_CAPTURE(FillMillion, default_real, kDefault, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillMillion, default_complex, kDefault, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillMillion, twenty_nodes_real, kTwentyNodes, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillMillion, twenty_nodes_complex, kTwentyNodes, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillMillion, diagonals_real, kDiagonals, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillMillion, distinct_real, kDistinct, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillMillion, sum_real, kSum, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillMillion, iter_complex, kIter, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabulo

BENCHMARK_MAIN();
