// The one-matrix report of random matrices, real and whole-numbered, and the exact
// characteristic polynomial on its own; with FLINT installed, its fmpz_mat_charpoly on the same
// matrices as the reference.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/analysis/charpoly_exact.h"
#include "core/analysis/report.h"
#include "core/numbers/random.h"

#ifdef TABULO_HAVE_FLINT
#include <flint/fmpz_mat.h>
#include <flint/fmpz_poly.h>
#endif

namespace {

// The seed depends only on the order, so each n gets its own matrix and repeated runs time the
// same work.
tabulo::TMatData RandomMatrix(int n) {
  std::mt19937 gen(12345 + n);
  std::uniform_real_distribution<double> entry(-1, 1);
  tabulo::TMatData m;
  tabulo::MakeMatrix(m, tabulo::mkReal, n, n);
  for (tabulo::TCplx& z : m.entries) z.re = entry(gen);
  return m;
}

// Entries in [-99, 99] from a 64-bit linear congruential generator, row by row, which the numpy
// reference repeats to build the same matrices.
std::vector<int> WholeEntries(int n) {
  // The order is the seed, so equal n always gives equal entries, whichever benchmark asks.
  uint64_t x = uint64_t(n);
  std::vector<int> out;
  for (int e = 0; e < n * n; ++e) {
    // Unsigned arithmetic wraps modulo 2^64, which is the generator's modulus; a reference in
    // another language has to wrap the same way.
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift drops the low bits, which have short periods in a generator modulo a power of two.
    // The remainder 0 to 198 becomes an int before 99 is taken off, so 0 gives -99 and 198 gives
    // 99; an unsigned subtraction would wrap.
    out.push_back(int((x >> 33) % 199) - 99);
  }
  return out;
}

void BM_Report(benchmark::State& state) {
  const int n = int(state.range(0));
  const tabulo::TMatData m = RandomMatrix(n);
  // Seeded once before the timing, so iterations do not restart the library's random sequence.
  tabulo::SeedRandom(1);
  for (auto _ : state) {
    tabulo::ReportWindow window;
    tabulo::ReportText out;
    if (tabulo::MatrixReport(m, window, out) != tabulo::kOk) state.SkipWithError("report failed");
    benchmark::DoNotOptimize(out.text.data());
  }
}
BENCHMARK(BM_Report)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The whole numbers are stored in a real matrix, so they enter through the same MatrixReport call
// as the random reals of BM_Report.
void BM_IntegerReport(benchmark::State& state) {
  const int n = int(state.range(0));
  tabulo::TMatData m;
  tabulo::MakeMatrix(m, tabulo::mkReal, n, n);
  const std::vector<int> entries = WholeEntries(n);
  for (size_t e = 0; e < entries.size(); ++e) m.entries[e].re = entries[e];
  for (auto _ : state) {
    tabulo::ReportWindow window;
    tabulo::ReportText out;
    if (tabulo::MatrixReport(m, window, out) != tabulo::kOk) state.SkipWithError("report failed");
    benchmark::DoNotOptimize(out.text.data());
  }
}
BENCHMARK(BM_IntegerReport)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_IntegerCharPoly(benchmark::State& state) {
  const int n = int(state.range(0));
  std::vector<tabulo::TBigInt> a;
  for (int v : WholeEntries(n)) {
    a.emplace_back();
    tabulo::BigFromInt(a.back(), v);
  }
  for (auto _ : state) {
    // Declared inside the loop so that each iteration starts from an empty vector.
    std::vector<tabulo::TBigInt> c;
    if (tabulo::IntegerCharPoly(a.data(), n, nullptr, c) != tabulo::kOk) {
      state.SkipWithError("characteristic polynomial failed");
    }
    benchmark::DoNotOptimize(c.data());
  }
}
BENCHMARK(BM_IntegerCharPoly)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

#ifdef TABULO_HAVE_FLINT
void BM_FlintCharPoly(benchmark::State& state) {
  const int n = int(state.range(0));
  fmpz_mat_t a;
  fmpz_mat_init(a, n, n);
  const std::vector<int> entries = WholeEntries(n);
  for (int i = 0; i < n; ++i) {
    // Row by row, as WholeEntries made them: with n = 100, row 2 and column 3 read entry 203.
    for (int j = 0; j < n; ++j) fmpz_set_si(fmpz_mat_entry(a, i, j), entries[size_t(i) * n + j]);
  }
  for (auto _ : state) {
    // Set up and cleared in every iteration, matching the fresh result vector of
    // BM_IntegerCharPoly.
    fmpz_poly_t p;
    fmpz_poly_init(p);
    fmpz_mat_charpoly(p, a);
    benchmark::DoNotOptimize(p);
    fmpz_poly_clear(p);
  }
  // FLINT's C types have no destructors, and every iteration reads the matrix, so it is released
  // only here.
  fmpz_mat_clear(a);
}
BENCHMARK(BM_FlintCharPoly)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
