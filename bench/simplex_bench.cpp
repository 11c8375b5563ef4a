// A linear program of 100 constraints in 100 variables run to the end, once with slack
// columns only (maximising) and once with surplus and artificial columns (minimising).
#include <benchmark/benchmark.h>

#include <random>

#include "core/analysis/simplex.h"

namespace {

struct Problem {
  tabulo::TMatData f, b, c;
};

Problem RandomProblem(int m, int n) {
  std::mt19937 gen(4242);
  std::uniform_real_distribution<double> entry(0.1, 1), right(1, 10);
  Problem p;
  tabulo::MakeMatrix(p.f, tabulo::mkReal, 1, n);
  tabulo::MakeMatrix(p.b, tabulo::mkReal, m, n);
  tabulo::MakeMatrix(p.c, tabulo::mkReal, m, 1);
  for (tabulo::TCplx& z : p.f.entries) z.re = entry(gen);
  for (tabulo::TCplx& z : p.b.entries) z.re = entry(gen);
  for (tabulo::TCplx& z : p.c.entries) z.re = right(gen);
  return p;
}

void BM_LinearProgram(benchmark::State& state) {
  const Problem p = RandomProblem(100, 100);
  tabulo::LpRequest rq;
  rq.f = &p.f;
  rq.b = &p.b;
  rq.c = &p.c;
  rq.maximise = state.range(0) != 0;
  for (auto _ : state) {
    tabulo::LpResult r = tabulo::LinearProgram(rq);
    if (r.code != -1 || r.error != tabulo::kOk) state.SkipWithError("run did not finish");
    benchmark::DoNotOptimize(r.display.entries.data());
  }
  // The smallest budget that ends the run: two steps per pivot, one more to see the optimum.
  int64_t low = 0, high = 1 << 20;
  while (low < high) {
    rq.budget = (low + high) / 2;
    if (tabulo::LinearProgram(rq).code == -1) {
      high = rq.budget;
    } else {
      low = rq.budget + 1;
    }
  }
  state.counters["pivots"] = double(low / 2);
  state.SetLabel(rq.maximise ? "maximise, <= rows" : "minimise, >= rows");
}
BENCHMARK(BM_LinearProgram)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
