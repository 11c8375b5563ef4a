// Big-integer products, divisions (2n digits by n) and gcds at 100, 1000 and 10000 decimal
// digits; with GMP present the same operations on the same values run through GMP too, and a
// summary prints our time divided by GMP's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/bigint.h"

#ifdef TABULO_HAVE_GMP
#include <gmp.h>
#endif

namespace {

using tabulo::TBigInt;

std::string RandomDigits(int digits, uint32_t seed) {
  std::mt19937 gen(seed);
  std::string text(size_t(digits), '0');
  for (char& c : text) c = char('0' + gen() % 10);
  text[0] = char('1' + gen() % 9);
  return text;
}

// The operands of one size: x and y of n digits, and a dividend of 2n digits.
struct Operands {
  std::string x, y, dividend;
};

const Operands& OperandsFor(int digits) {
  static std::map<int, Operands> cache;
  auto it = cache.find(digits);
  if (it == cache.end()) {
    Operands o{RandomDigits(digits, 1u + digits), RandomDigits(digits, 2u + digits),
               RandomDigits(2 * digits, 3u + digits)};
    it = cache.emplace(digits, o).first;
  }
  return it->second;
}

TBigInt Big(const std::string& text) {
  TBigInt x;
  tabulo::BigFromText(text, x);
  return x;
}

void BM_BigMul(benchmark::State& state) {
  const Operands& o = OperandsFor(int(state.range(0)));
  TBigInt x = Big(o.x), y = Big(o.y), p;
  for (auto _ : state) {
    tabulo::BigMul(nullptr, p, x, y);
    benchmark::DoNotOptimize(p.digits());
  }
}

void BM_BigDivMod(benchmark::State& state) {
  const Operands& o = OperandsFor(int(state.range(0)));
  TBigInt x = Big(o.dividend), y = Big(o.y), q, r;
  for (auto _ : state) {
    tabulo::BigDivMod(nullptr, x, y, q, r);
    benchmark::DoNotOptimize(r.digits());
  }
}

void BM_BigGcd(benchmark::State& state) {
  const Operands& o = OperandsFor(int(state.range(0)));
  TBigInt x = Big(o.x), y = Big(o.y), g;
  for (auto _ : state) {
    tabulo::BigGcd(nullptr, x, y, g);
    benchmark::DoNotOptimize(g.digits());
  }
}

// Two numbers of n digits sharing a factor of n - 10 digits: exact work's numerators and
// denominators often look like this, with a long gcd and short cofactors.
void BM_BigGcdCommonFactor(benchmark::State& state) {
  const int digits = int(state.range(0));
  TBigInt f = Big(RandomDigits(digits - 10, 4u + digits)), x, y, g;
  tabulo::BigMul(nullptr, x, f, Big(RandomDigits(10, 5u)));
  tabulo::BigMul(nullptr, y, f, Big(RandomDigits(10, 6u)));
  for (auto _ : state) {
    tabulo::BigGcd(nullptr, x, y, g);
    benchmark::DoNotOptimize(g.digits());
  }
}

BENCHMARK(BM_BigMul)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BigDivMod)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BigGcd)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BigGcdCommonFactor)->Arg(100)->Arg(1000)->Arg(10000);

#ifdef TABULO_HAVE_GMP
struct Mpz {
  explicit Mpz(const std::string& text = "0") { mpz_init_set_str(v, text.c_str(), 10); }
  ~Mpz() { mpz_clear(v); }
  mpz_t v;
};

void BM_GmpMul(benchmark::State& state) {
  const Operands& o = OperandsFor(int(state.range(0)));
  Mpz x(o.x), y(o.y), p;
  for (auto _ : state) {
    mpz_mul(p.v, x.v, y.v);
    benchmark::ClobberMemory();
  }
}

void BM_GmpDivMod(benchmark::State& state) {
  const Operands& o = OperandsFor(int(state.range(0)));
  Mpz x(o.dividend), y(o.y), q, r;
  for (auto _ : state) {
    mpz_tdiv_qr(q.v, r.v, x.v, y.v);
    benchmark::ClobberMemory();
  }
}

void BM_GmpGcd(benchmark::State& state) {
  const Operands& o = OperandsFor(int(state.range(0)));
  Mpz x(o.x), y(o.y), g;
  for (auto _ : state) {
    mpz_gcd(g.v, x.v, y.v);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_GmpMul)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_GmpDivMod)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_GmpGcd)->Arg(100)->Arg(1000)->Arg(10000);
#endif

// Prints as the console reporter does and keeps each run's time for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
  }
  std::map<std::string, double> times;
};

void PrintRatios(const std::map<std::string, double>& times) {
  std::printf("\nTabulo time / GMP time\n");
  for (const char* op : {"Mul", "DivMod", "Gcd"}) {
    for (const char* digits : {"100", "1000", "10000"}) {
      auto ours = times.find(std::string("BM_Big") + op + "/" + digits);
      auto gmp = times.find(std::string("BM_Gmp") + op + "/" + digits);
      if (ours == times.end() || gmp == times.end() || gmp->second <= 0) continue;
      std::printf("  %-7s %6s digits: %8.2f\n", op, digits, ours->second / gmp->second);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter.times);
  benchmark::Shutdown();
  return 0;
}
