// What a 1000 x 1000 real matrix costs in the model: the heap taken by its TMatData and the
// MatrixDocument that holds it, measured as mallinfo2's change in allocated bytes, against the
// bytes of its entries (rows * cols * sizeof(TCplx)). Reported as counters, not as a time.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <random>

#include "app/document/matrix_document.h"

namespace {

size_t Allocated() {
  return mallinfo2().uordblks + mallinfo2().hblkhd;
}

void BM_MatrixMemory(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> entry(-1, 1);
  double used = 0;
  for (auto _ : state) {
    const size_t before = Allocated();
    tabulo::TMatData m;
    tabulo::MakeMatrix(m, tabulo::mkReal, n, n);
    for (tabulo::TCplx& z : m.entries) z.re = entry(gen);
    auto doc = std::make_unique<tabulo::MatrixDocument>(1, std::move(m));
    doc->AutoFieldWidth();
    benchmark::DoNotOptimize(doc->EntryText(0));
    used = double(Allocated() - before);
  }
  const double entries = double(n) * n * sizeof(tabulo::TCplx);
  state.counters["model_bytes"] = used;
  state.counters["entry_bytes"] = entries;
  state.counters["model_per_entry_bytes"] = used / entries;
}
BENCHMARK(BM_MatrixMemory)->Arg(1000)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
