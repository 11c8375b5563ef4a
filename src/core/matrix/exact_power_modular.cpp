#include <algorithm>
#include <cmath>
#include <vector>

#include "core/matrix/exact_internal.h"
#include "core/matrix/exact_residues.h"

// Integer powers by Chinese remaindering: the power is taken by squaring modulo word-sized primes
// until their product passes twice a bound on its entries, then rebuilt. The bound is a norm of
// the matrix to the k-th power, the smaller of the Frobenius norm and the geometric mean of the
// largest row and column sums, both above the spectral norm that bounds every entry of w^k.
namespace tabulo::exact_detail {

namespace {

// log2 of the sum of 2^l over the values l >= 0 of the list (zeros are -1), or -1 when all are.
double Log2Sum(const std::vector<double>& l) {
  double top = *std::max_element(l.begin(), l.end());
  if (top < 0) return -1;
  double sum = 0;
  for (double x : l) {
    if (x >= 0) sum += std::exp2(x - top);
  }
  return top + std::log2(sum);
}

double NormBits(IntRows& w, int32_t n) {
  std::vector<double> squares, line(static_cast<size_t>(n));
  double rows = -1, cols = -1;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      const double l = Log2Magnitude(w.at(i, j));
      squares.push_back(l < 0 ? -1 : 2 * l);
      line[size_t(j)] = l;
    }
    rows = std::max(rows, Log2Sum(line));
    for (int32_t j = 0; j < n; ++j) line[size_t(j)] = Log2Magnitude(w.at(j, i));
    cols = std::max(cols, Log2Sum(line));
  }
  const double frobenius = 0.5 * Log2Sum(squares);
  return std::max(0.0, std::min(frobenius, 0.5 * (rows + cols)));
}

// c = a * b modulo p for n x n residues, with b transposed into bt. Products of residues below
// 2^31 are below 2^62, so each sum runs in 128 bits and is reduced once at the end.
void MulModP(const std::vector<u32>& a, const std::vector<u32>& b, std::vector<u32>& bt,
             std::vector<u32>& c, int32_t n, const Modulus& mod) {
  const size_t m = size_t(n);
  for (size_t t = 0; t < m; ++t) {
    for (size_t j = 0; j < m; ++j) bt[j * m + t] = b[t * m + j];
  }
  const u64 wrap = mod.Reduce(mod.Reduce(u64(1) << 32) << 32);  // 2^64 modulo p
  for (size_t i = 0; i < m; ++i) {
    const u32* x = &a[i * m];
    for (size_t j = 0; j < m; ++j) {
      const u32* y = &bt[j * m];
      unsigned __int128 acc = 0;
      for (size_t t = 0; t < m; ++t) acc += u64(x[t]) * y[t];
      const u64 high = mod.Reduce(u64(acc >> 64)), low = mod.Reduce(u64(acc));
      c[i * m + j] = u32(mod.Reduce(high * wrap + low));
    }
  }
}

// w^k modulo p into out, by squaring.
void PowerModP(const std::vector<u32>& w, int32_t n, int64_t k, u32 p, u32* out) {
  const Modulus mod(p);
  const size_t count = size_t(n) * n;
  std::vector<u32> base = w, result(count, 0), scratch(count), bt(count);
  for (int32_t i = 0; i < n; ++i) result[size_t(i) * n + i] = 1;
  while (k > 0) {
    if (k % 2 == 1) {
      MulModP(result, base, bt, scratch, n, mod);
      result.swap(scratch);
    }
    k /= 2;
    if (k > 0) {
      MulModP(base, base, bt, scratch, n, mod);
      base.swap(scratch);
    }
  }
  std::copy(result.begin(), result.end(), out);
}

// Above this many primes the route is not taken: about 120 000 bits of result.
constexpr size_t kMaxPowerPrimes = 4096;

}  // namespace

Status ModularPower(Poller* frame, IntRows& w, int32_t n, int64_t k, IntRows& out, bool& done) {
  done = false;
  const size_t count = size_t(n) * n;
  const double need = double(k) * NormBits(w, n) * (1 + 1e-9) + 3;
  const size_t primes = size_t(std::ceil(need / kBitsPerPrime));
  if (double(primes) * double(count) > double(1 << 26)) return kOk;
  // Rebuilding takes time quadratic in the number of primes between the poller's questions, so
  // long results are left to squaring, which asks the poller and stops at the cell limit.
  if (primes > kMaxPowerPrimes) return kOk;
  std::vector<u32> residues(primes * count), work(count), used;
  for (size_t i = 0; i < primes; ++i) {
    const u32 p = PrimeAt(i);
    for (size_t e = 0; e < count; ++e) work[e] = Residue(w.cells[e], p);
    PowerModP(work, n, k, p, residues.data() + i * count);
    used.push_back(p);
    if (PollStop(frame, int64_t(count) * n)) return kStopped;
  }
  Remainders crt(std::move(used));
  if (!crt.ToDigits(frame, residues.data(), count, count)) return kStopped;
  out.cols = n;
  out.cells.resize(count);
  for (size_t e = 0; e < count; ++e) crt.Rebuild(residues.data() + e, count, out.cells[e]);
  done = true;
  return kOk;
}

}  // namespace tabulo::exact_detail
