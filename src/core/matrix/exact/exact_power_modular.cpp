#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "core/matrix/exact/exact_entry_residues.h"
#include "core/matrix/exact/exact_internal.h"
#include "core/matrix/exact/exact_power_bound.h"
#include "core/matrix/exact/exact_remainders.h"

// Integer powers by Chinese remaindering: the power is taken by squaring modulo word-sized primes
// until their product passes twice a bound on its entries (PowerBoundBits), then rebuilt.
namespace tabulo::exact_detail {

namespace {

// c = a * b modulo p for n x n residues. Each row of c gathers a[i][t] * b[t] in 64-bit sums of
// products below 2^62; a sum that reaches 2^63 drops a multiple m of p from [2^62, 2^63), so it
// stays below 2^63 and no wide arithmetic is needed until the one reduction per entry. The loops
// run across a row, where the compiler can use vector instructions.
TABULO_VECTOR_CLONES void MulModP(const u32* __restrict a, const u32* __restrict b,
                                  u32* __restrict c, u64* __restrict acc, size_t n,
                                  const Modulus& mod) {
  const u64 p = mod.p(), m = ((u64(1) << 62) / p + 1) * p;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) acc[j] = 0;
    for (size_t t = 0; t < n; ++t) {
      const u64 f = a[i * n + t];
      const u32* row = b + t * n;
      for (size_t j = 0; j < n; ++j) {
        const u64 x = acc[j] + f * row[j];
        acc[j] = x - (m & (0 - (x >> 63)));
      }
    }
    for (size_t j = 0; j < n; ++j) c[i * n + j] = u32(mod.Reduce(acc[j]));
  }
}

// w^k modulo p into out, by squaring; the first factor of the result is copied, not multiplied.
void PowerModP(const std::vector<u32>& w, int32_t n, int64_t k, u32 p, u32* out) {
  const Modulus mod(p);
  const size_t count = size_t(n) * n;
  std::vector<u32> base = w, result, scratch(count);
  std::vector<u64> acc(static_cast<size_t>(n));
  while (k > 0) {
    if (k % 2 == 1) {
      if (result.empty()) {
        result = base;
      } else {
        MulModP(result.data(), base.data(), scratch.data(), acc.data(), size_t(n), mod);
        result.swap(scratch);
      }
    }
    k /= 2;
    if (k > 0) {
      MulModP(base.data(), base.data(), scratch.data(), acc.data(), size_t(n), mod);
      base.swap(scratch);
    }
  }
  std::copy(result.begin(), result.end(), out);
}

// Above this many primes the route is not taken: about 120 000 bits of result.
constexpr size_t kMaxPowerPrimes = 4096;

}  // namespace

Status ModularPower(Poller* poller, IntRows& w, int32_t n, int64_t k, IntRows& out, bool& done) {
  assert(k >= 1);
  done = false;
  const size_t count = size_t(n) * n;
  const double need = PowerBoundBits(w, n, k) * (1 + 1e-9) + 3;
  const size_t primes = size_t(std::ceil(need / kBitsPerPrime));
  if (double(primes) * double(count) > double(1 << 26)) return kOk;
  // Rebuilding takes time quadratic in the number of primes between the poller's questions, so
  // long results are left to squaring, which asks the poller and stops at the cell limit.
  if (primes > kMaxPowerPrimes) return kOk;
  std::vector<u32> residues(primes * count), work(count), used;
  const EntryResidues entries(w.cells);
  for (size_t i = 0; i < primes; ++i) {
    const u32 p = PrimeAt(i);
    entries.Read(p, work.data());
    PowerModP(work, n, k, p, residues.data() + i * count);
    used.push_back(p);
    // A unit per prime, and one for the rebuilding.
    ReportProgress(poller, int64_t(i + 1), int64_t(primes) + 1);
    if (PollStop(poller, int64_t(count) * n)) return kStopped;
  }
  Remainders crt(std::move(used));
  if (!crt.ToDigits(poller, residues.data(), count, count)) return kStopped;
  out.cols = n;
  out.cells.resize(count);
  for (size_t e = 0; e < count; ++e) crt.Rebuild(residues.data() + e, count, out.cells[e]);
  ReportProgress(poller, int64_t(primes) + 1, int64_t(primes) + 1);
  done = true;
  return kOk;
}

}  // namespace tabulo::exact_detail
