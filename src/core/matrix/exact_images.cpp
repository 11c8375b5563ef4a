#include "core/matrix/exact_images.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tabulo::exact_detail {

namespace {

// Bits of Hadamard's bound on every minor of the n x n matrix: the sum of the rows' log2
// lengths, rows shorter than 1 counting as 1.
double MinorBoundBits(const IntRows& w, int32_t n) {
  double bits = 0;
  for (int32_t i = 0; i < n; ++i) {
    const TBigInt* row = w.cells.data() + size_t(i) * n;
    double top = -1;
    for (int32_t j = 0; j < n; ++j) top = std::max(top, Log2Magnitude(row[j]));
    if (top < 0) continue;
    double sum = 0;
    for (int32_t j = 0; j < n; ++j) {
      double l = Log2Magnitude(row[j]);
      if (l >= 0) sum += std::exp2(2 * (l - top));
    }
    bits += std::max(0.0, top + 0.5 * std::log2(sum));
  }
  return bits + 1;  // slack for the rounding of the estimates above
}

// Inverts the n x n matrix a modulo p in place (Gauss-Jordan with row exchanges, undone on the
// columns at the end) and sets det to the determinant modulo p; 0 when a is singular modulo p.
// False when the poller said stop.
bool InvertModP(Poller* frame, u32* a, int32_t n, u64 p, std::vector<int32_t>& swapped, u64& det) {
  const Modulus mod(p);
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
    if (swapped[size_t(k)] == k) continue;
    for (int32_t i = 0; i < n; ++i) std::swap(at(i, k), at(i, swapped[size_t(k)]));
  }
  return true;
}

}  // namespace

InverseImages::InverseImages(const IntRows& w, int32_t n)
    : w_(w), n_(n), need_(MinorBoundBits(w, n) + 2), work_(count()), swapped_(size_t(n)) {
  // Each entry is read once into base-10^8 limbs, so every prime's residues take one step per
  // limb instead of one division per cell.
  starts_.reserve(count() + 1);
  negative_.reserve(count());
  for (const TBigInt& x : w.cells) {
    cells_ += x.cells();
    topBits_ = std::max(topBits_, Log2Magnitude(x));
    starts_.push_back(u32(limbs_.size()));
    negative_.push_back(IsNegative(x));
    for (int32_t i = 0; i <= x.top(); i += 2) {
      const u32 high = i + 1 <= x.top() ? u32(x.cell(i + 1)) : 0;
      limbs_.push_back(high * TBigInt::kBase + u32(x.cell(i)));
    }
  }
  starts_.push_back(u32(limbs_.size()));
}

void InverseImages::ReadResidues(u32 p) {
  const Modulus mod(p);
  constexpr u64 kLimb = u64(TBigInt::kBase) * TBigInt::kBase;
  for (size_t e = 0; e < count(); ++e) {
    // Limbs are below 10^8 < p, so a one-limb entry is its own residue.
    u64 r = limbs_[starts_[e + 1] - 1];
    for (u32 i = starts_[e + 1] - 1; i-- > starts_[e];) r = mod.Reduce(r * kLimb + limbs_[i]);
    work_[e] = negative_[e] && r != 0 ? u32(p - r) : u32(r);
  }
}

Status InverseImages::Extend(Poller* frame, bool& singular) {
  singular = false;
  for (;;) {
    const u32 p = PrimeAt(next_++);
    ReadResidues(p);
    if (PollStop(frame, cells_)) return kStopped;
    u64 d = 0;
    if (!InvertModP(frame, work_.data(), n_, p, swapped_, d)) return kStopped;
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
