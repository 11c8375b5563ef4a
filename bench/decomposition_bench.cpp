// Eigenvectors of a random real matrix of order 100, and P A = L U and A = Q R of one of order
// 500 (entries uniform in [-1, 1]), through the routines the Calc menu's commands use.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/analysis/decompositions.h"
#include "core/analysis/eigen.h"
#include "random_matrices.h"

namespace {

using tabulo::TMatData;
using tabulo::bench::RandomReal;

void BM_Eigenvectors(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  const TMatData a = RandomReal(n, 7u + n);
  for (auto _ : state) {
    tabulo::EigenResult out;
    if (tabulo::Eigenvectors(a, nullptr, out) != tabulo::kOk)
      state.SkipWithError("eigenvectors failed");
    benchmark::DoNotOptimize(out.vectors.entries.data());
  }
}

void BM_Lu(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  const TMatData a = RandomReal(n, 11u + n);
  for (auto _ : state) {
    tabulo::LuResult out;
    if (tabulo::LuDecompose(a, nullptr, out) != tabulo::kOk) state.SkipWithError("LU failed");
    benchmark::DoNotOptimize(out.u.entries.data());
  }
}

void BM_Qr(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  const TMatData a = RandomReal(n, 13u + n);
  for (auto _ : state) {
    tabulo::QrResult out;
    if (tabulo::QrDecompose(a, nullptr, out) != tabulo::kOk) state.SkipWithError("QR failed");
    benchmark::DoNotOptimize(out.r.entries.data());
  }
}

BENCHMARK(BM_Eigenvectors)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lu)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Qr)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
