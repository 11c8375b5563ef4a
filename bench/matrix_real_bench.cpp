// Products and inverses of random real matrices of order 100, 300 and 1000 in extended
// precision (entries uniform in [-1, 1]), through the routines the calculation language uses.
#include <benchmark/benchmark.h>

#include "core/matrix/real/elimination.h"
#include "core/matrix/real/mat_ops.h"
#include "random_matrices.h"

namespace {

using tabulo::TMatData;
using tabulo::bench::RandomReal;

void BM_RealProduct(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  TMatData a = RandomReal(n, 1u + n), b = RandomReal(n, 2u + n), p;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tabulo::MatProduct(p, a, b));
    benchmark::ClobberMemory();
  }
}

void BM_RealInverse(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  TMatData a = RandomReal(n, 3u + n), p;
  tabulo::MakeMatrix(p, tabulo::mkReal, n, n);
  tabulo::TCplx det;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tabulo::InvertMatrix(a.entries.data(), n, p.entries.data(), det));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_RealProduct)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealInverse)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
