#include "core/matrix/exact/exact_images.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tabulo::exact_detail {

namespace {

// Bits of Hadamard's bound on every minor of the n x n matrix whose entries have the log2
// magnitudes `logs` (-1 for zero): the sum of the rows' log2 lengths, rows shorter than 1
// counting as 1.
double MinorBoundBits(const std::vector<double>& logs, int32_t n) {
  std::vector<double> squares(static_cast<size_t>(n));
  double bits = 0;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      const double l = logs[size_t(i) * n + j];
      squares[size_t(j)] = l < 0 ? -1 : 2 * l;
    }
    bits += std::max(0.0, 0.5 * Log2Sum(squares.data(), size_t(n)));
  }
  return bits + 1;  // slack for the rounding of the estimates above
}

std::vector<double> Logs(const IntRows& w) {
  std::vector<double> logs;
  logs.reserve(w.cells.size());
  for (const TBigInt& x : w.cells) logs.push_back(Log2Magnitude(x));
  return logs;
}

// row += minus * pivot modulo p, for entries below p, all in 32 bits (see ShoupFactor).
TABULO_VECTOR_CLONES void SubtractMultiple(u32* __restrict row, const u32* __restrict pivot,
                                           int32_t n, const ShoupFactor& minus, u32 p) {
  for (int32_t j = 0; j < n; ++j) row[j] = Reduced(row[j] + minus.Mul(pivot[j], p), p);
}

// Inverts the n x n matrix a modulo p in place (Gauss-Jordan with row exchanges, undone on the
// columns at the end) and sets det to the determinant modulo p; 0 when a is singular modulo p.
// False when the poller said stop.
bool InvertModP(Poller* poller, u32* a, int32_t n, u64 p, std::vector<int32_t>& swapped, u64& det) {
  det = 1;
  auto at = [&](int32_t i, int32_t j) -> u32& { return a[size_t(i) * n + j]; };
  for (int32_t k = 0; k < n; ++k) {
    int32_t r = k;
    while (r < n && at(r, k) == 0) ++r;
    if (r == n) {
      det = 0;
      return true;
    }
    swapped[size_t(k)] = r;
    if (r != k) {
      std::swap_ranges(&at(r, 0), &at(r, 0) + n, &at(k, 0));
      det = p - det;
    }
    det = det * at(k, k) % p;
    const ShoupFactor inv(InvMod(at(k, k), p), p);
    at(k, k) = 1;
    u32* pivot = &at(k, 0);
    for (int32_t j = 0; j < n; ++j) pivot[j] = u32(inv.Mul(pivot[j], u32(p)));
    for (int32_t i = 0; i < n; ++i) {
      const u64 f = at(i, k);
      if (i == k || f == 0) continue;
      at(i, k) = 0;
      SubtractMultiple(&at(i, 0), pivot, n, ShoupFactor(p - f, p), u32(p));
    }
    if (PollStop(poller, int64_t(n) * n)) return false;
  }
  for (int32_t k = n - 1; k >= 0; --k) {
    if (swapped[size_t(k)] == k) continue;
    for (int32_t i = 0; i < n; ++i) std::swap(at(i, k), at(i, swapped[size_t(k)]));
  }
  return true;
}

}  // namespace

InverseImages::InverseImages(const IntRows& w, int32_t n)
    : n_(n), residues_(w.cells), work_(count()), swapped_(size_t(n)) {
  const std::vector<double> logs = Logs(w);
  need_ = MinorBoundBits(logs, n) + 2;
  for (int32_t i = 0; i < n; ++i)
    rowBits_ = std::max(rowBits_, Log2Sum(&logs[size_t(i) * n], size_t(n)));
  for (const TBigInt& x : w.cells) cells_ += x.cells();
}

Status InverseImages::Extend(Poller* poller, bool& singular) {
  singular = false;
  for (;;) {
    const u32 p = PrimeAt(next_++);
    residues_.Read(p, work_.data());
    if (PollStop(poller, cells_)) return kStopped;
    u64 d = 0;
    if (!InvertModP(poller, work_.data(), n_, p, swapped_, d)) return kStopped;
    if (d != 0) {
      images_.insert(images_.end(), work_.begin(), work_.end());
      images_.push_back(u32(d));
      primes_.push_back(p);
      return kOk;
    }
    // A determinant divisible by distinct primes whose product passes its bound is zero.
    zeroBits_ += kBitsPerPrime;
    if (zeroBits_ >= need_) {
      singular = true;
      return kOk;
    }
  }
}

}  // namespace tabulo::exact_detail
