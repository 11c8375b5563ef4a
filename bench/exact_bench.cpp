// Exact integer-mode work: the inverse of the Hilbert matrix of order 10, 20 and 40 and of random
// integer matrices of order 20 and 40 with entries in [-100, 100], alone as "/" needs it and with
// its determinant; the power M^100 of a random 10 x 10 integer matrix with entries in [-9, 9];
// the exact solution of a random 40 x 40 system with entries and right-hand side in [-100, 100].
// The Euclidean reference elimination runs on the smaller inverses too, to show what the
// fraction-free route saves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_fixtures.h"
#include "core/matrix/exact/exact_reference.h"

namespace {

using namespace tabulo;

using test::HilbertMat;

TMatData RandomInteger(int32_t n, int range, uint32_t seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> entry(-range, range);
  TMatData m;
  MakeMatrix(m, mkInteger, n, n);
  for (int64_t i = 0; i < m.count(); ++i) BigFromInt(m.integers[size_t(i)], entry(gen));
  return m;
}

// What "/" and a negative power call: the inverse alone.
void InverseOnly(benchmark::State& state, const TMatData& m) {
  for (auto _ : state) {
    TMatData inv;
    if (ExactInverse(nullptr, m, inv) != kOk) state.SkipWithError("no inverse");
    benchmark::DoNotOptimize(inv);
  }
}

template <Status (*Invert)(Poller*, const TMatData&, TMatData&, TBigInt&, TBigInt&)>
void Inverse(benchmark::State& state, const TMatData& m) {
  for (auto _ : state) {
    TMatData inv;
    TBigInt dn, dd;
    if (Invert(nullptr, m, inv, dn, dd) != kOk) state.SkipWithError("no inverse");
    benchmark::DoNotOptimize(inv);
  }
}

void BM_HilbertInverse(benchmark::State& state) {
  InverseOnly(state, HilbertMat(int32_t(state.range(0))));
}
BENCHMARK(BM_HilbertInverse)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_RandomInverse(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  InverseOnly(state, RandomInteger(n, 100, 7u + uint32_t(n)));
}
BENCHMARK(BM_RandomInverse)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_HilbertInverseAndDeterminant(benchmark::State& state) {
  Inverse<ExactInverse>(state, HilbertMat(int32_t(state.range(0))));
}
BENCHMARK(BM_HilbertInverseAndDeterminant)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_RandomInverseAndDeterminant(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  Inverse<ExactInverse>(state, RandomInteger(n, 100, 7u + uint32_t(n)));
}
BENCHMARK(BM_RandomInverseAndDeterminant)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_HilbertInverseReference(benchmark::State& state) {
  Inverse<ReferenceInverse>(state, HilbertMat(int32_t(state.range(0))));
}
BENCHMARK(BM_HilbertInverseReference)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_RandomInverseReference(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  Inverse<ReferenceInverse>(state, RandomInteger(n, 100, 7u + uint32_t(n)));
}
BENCHMARK(BM_RandomInverseReference)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_Power100(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  TMatData m = RandomInteger(n, 9, 11u), power;
  TBigInt e, one;
  BigFromInt(e, 100);
  BigFromInt(one, 1);
  for (auto _ : state) {
    if (ExactPower(nullptr, power, m, e, one) != kOk) state.SkipWithError("no power");
    benchmark::DoNotOptimize(power);
  }
}
BENCHMARK(BM_Power100)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_RandomSolve(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  TMatData m = RandomInteger(n, 100, 13u + uint32_t(n)), b;
  MakeMatrix(b, mkInteger, n, 1);
  std::mt19937 gen(17u + uint32_t(n));
  std::uniform_int_distribution<int> entry(-100, 100);
  for (int32_t i = 0; i < n; ++i) BigFromInt(b.integers[size_t(i)], entry(gen));
  for (auto _ : state) {
    TMatData x, k;
    int32_t rank = 0;
    if (ExactSolve(nullptr, m, b, x, k, rank) != kOk) state.SkipWithError("no solution");
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_RandomSolve)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
