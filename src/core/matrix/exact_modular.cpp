#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/matrix/exact_internal.h"
#include "core/matrix/exact_residues.h"

// Determinant and adjugate of an integer matrix by Chinese remaindering: the matrix is inverted
// modulo word-sized primes until their product passes twice Hadamard's bound on every minor, then
// each entry is rebuilt by Garner's mixed-radix method in the symmetric range. Every prime costs
// one small elimination, so the work no longer grows with the size of the intermediate minors
// the way a fraction-free elimination's does.
namespace tabulo::exact_detail {

namespace {

// Bits of Hadamard's bound on every minor of the n x n matrix: the sum of the rows' log2
// lengths, rows shorter than 1 counting as 1.
double MinorBoundBits(IntRows& w, int32_t n) {
  double bits = 0;
  for (int32_t i = 0; i < n; ++i) {
    double top = -1;
    for (int32_t j = 0; j < n; ++j) top = std::max(top, Log2Magnitude(w.at(i, j)));
    if (top < 0) continue;
    double sum = 0;
    for (int32_t j = 0; j < n; ++j) {
      double l = Log2Magnitude(w.at(i, j));
      if (l >= 0) sum += std::exp2(2 * (l - top));
    }
    bits += std::max(0.0, top + 0.5 * std::log2(sum));
  }
  return bits + 1;  // slack for the rounding of the estimates above
}

// Inverts the n x n matrix a modulo p in place (Gauss-Jordan with row exchanges, undone on the
// columns at the end) and sets det to the determinant modulo p; 0 when a is singular modulo p.
// False when the poller said stop.
bool InvertModP(Poller* frame, std::vector<u32>& a, int32_t n, u64 p, u64& det) {
  const Modulus mod(p);
  std::vector<int32_t> swapped(static_cast<size_t>(n));
  det = 1;
  auto at = [&](int32_t i, int32_t j) -> u32& { return a[size_t(i) * n + j]; };
  for (int32_t k = 0; k < n; ++k) {
    int32_t r = k;
    while (r < n && at(r, k) == 0) ++r;
    if (r == n) {
      det = 0;
      return true;
    }
    swapped[k] = r;
    if (r != k) {
      std::swap_ranges(&at(r, 0), &at(r, 0) + n, &at(k, 0));
      det = p - det;
    }
    det = det * at(k, k) % p;
    const u64 inv = InvMod(at(k, k), p);
    at(k, k) = 1;
    for (int32_t j = 0; j < n; ++j) at(k, j) = u32(mod.Reduce(at(k, j) * inv));
    for (int32_t i = 0; i < n; ++i) {
      const u64 f = at(i, k);
      if (i == k || f == 0) continue;
      at(i, k) = 0;
      const u64 minus = p - f;
      for (int32_t j = 0; j < n; ++j) at(i, j) = u32(mod.Reduce(at(i, j) + minus * at(k, j)));
    }
    if (PollStop(frame, int64_t(n) * n)) return false;
  }
  for (int32_t k = n - 1; k >= 0; --k) {
    if (swapped[k] == k) continue;
    for (int32_t i = 0; i < n; ++i) std::swap(at(i, k), at(i, swapped[k]));
  }
  return true;
}

}  // namespace

Status ModularAdjugate(Poller* frame, IntRows& w, int32_t n, IntRows& adj, TBigInt& det,
                       bool& singular) {
  const double need = MinorBoundBits(w, n) + 2;  // twice the bound, and a margin
  const size_t count = size_t(n) * n;
  // The residues of each prime used: the n * n adjugate entries, then the determinant.
  std::vector<u32> residues, work(count), used;
  double zeroBits = 0;
  singular = false;
  // Each prime's residues read every cell of the matrix.
  int64_t cells = 0;
  for (const TBigInt& x : w.cells) cells += x.cells();
  for (size_t i = 0; double(used.size()) * kBitsPerPrime < need; ++i) {
    const u32 p = PrimeAt(i);
    for (size_t e = 0; e < count; ++e) work[e] = Residue(w.cells[e], p);
    if (PollStop(frame, cells)) return kStopped;
    u64 d = 0;
    if (!InvertModP(frame, work, n, p, d)) return kStopped;
    if (d == 0) {
      // A determinant divisible by distinct primes whose product passes its bound is zero.
      zeroBits += kBitsPerPrime;
      if (zeroBits < need) continue;
      singular = true;
      return kOk;
    }
    for (u32& x : work) x = u32(u64(x) * d % p);
    residues.insert(residues.end(), work.begin(), work.end());
    residues.push_back(u32(d));
    used.push_back(p);
  }
  const size_t m = used.size();
  Remainders crt(std::move(used));
  if (!crt.ToDigits(frame, residues.data(), count + 1, count + 1)) return kStopped;
  adj.cols = n;
  adj.cells.resize(count);
  for (size_t e = 0; e <= count; ++e) {
    crt.Rebuild(residues.data() + e, count + 1, e < count ? adj.cells[e] : det);
    if (PollStop(frame, int64_t(m) * int64_t(m))) return kStopped;
  }
  return kOk;
}

}  // namespace tabulo::exact_detail
