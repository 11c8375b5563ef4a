// The one-matrix report of random real matrices: almost all of its time goes into the
// 2^n - n - 1 principal minors of the characteristic polynomial.
#include <benchmark/benchmark.h>

#include <random>

#include "core/analysis/charpoly.h"
#include "core/analysis/report.h"
#include "core/numbers/random.h"

namespace {

tabulo::TMatData RandomMatrix(int n) {
  std::mt19937 gen(12345 + n);
  std::uniform_real_distribution<double> entry(-1, 1);
  tabulo::TMatData m;
  tabulo::MakeMatrix(m, tabulo::mkReal, n, n);
  for (tabulo::TCplx& z : m.entries) z.re = entry(gen);
  return m;
}

void BM_Report(benchmark::State& state) {
  const int n = int(state.range(0));
  const tabulo::TMatData m = RandomMatrix(n);
  tabulo::SeedRandom(1);
  for (auto _ : state) {
    tabulo::ReportWindow window;
    tabulo::ReportText out;
    if (tabulo::MatrixReport(m, window, out) != tabulo::kOk) state.SkipWithError("report failed");
    benchmark::DoNotOptimize(out.text.data());
  }
  state.counters["minors"] = double((1LL << n) - n - 1);
  state.counters["ns/minor"] =
      benchmark::Counter(double((1LL << n) - n - 1), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_Report)->Arg(12)->Arg(16)->Arg(20)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
