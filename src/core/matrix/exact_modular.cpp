#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/matrix/exact_internal.h"

// Determinant and adjugate of an integer matrix by Chinese remaindering: the matrix is inverted
// modulo word-sized primes until their product passes twice Hadamard's bound on every minor, then
// each entry is rebuilt by Garner's mixed-radix method in the symmetric range. Every prime costs
// one small elimination, so the work no longer grows with the size of the intermediate minors
// the way a fraction-free elimination's does.
namespace tabulo::exact_detail {

namespace {

using u32 = uint32_t;
using u64 = uint64_t;

// Every prime lies in (2^30, 2^31), so each one adds at least 30 bits to the modulus.
constexpr double kBitsPerPrime = 30;

// Reduction modulo a prime below 2^31 by Barrett's method: one wide multiplication in place of a
// division, for every value below 2^64.
class Modulus {
 public:
  explicit Modulus(u64 p) : p_(p), m_(u64(((unsigned __int128)(1) << 64) / p)) {}
  u64 p() const { return p_; }
  u64 Reduce(u64 x) const {
    u64 q = u64(((unsigned __int128)(x)*m_) >> 64);
    u64 r = x - q * p_;
    return r >= p_ ? r - p_ : r;
  }

 private:
  u64 p_, m_;
};

u64 PowMod(u64 a, u64 e, u64 p) {
  u64 r = 1;
  for (a %= p; e > 0; e >>= 1, a = a * a % p) {
    if (e & 1) r = r * a % p;
  }
  return r;
}

u64 InvMod(u64 a, u64 p) {
  return PowMod(a, p - 2, p);
}

// Miller-Rabin with the bases 2, 7 and 61, exact for every n below 2^32.
bool IsPrime(u32 n) {
  if (n % 2 == 0) return n == 2;
  u32 d = n - 1;
  int s = 0;
  for (; d % 2 == 0; d /= 2) ++s;
  for (u64 a : {2u, 7u, 61u}) {
    u64 x = PowMod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int i = 1; i < s && composite; ++i) {
      x = x * x % n;
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

// The i-th prime below 2^31, counting down; found once and kept.
u32 PrimeAt(size_t i) {
  static std::vector<u32> primes;
  u32 candidate = primes.empty() ? (1u << 31) - 1 : primes.back() - 2;
  while (primes.size() <= i) {
    while (!IsPrime(candidate)) candidate -= 2;
    primes.push_back(candidate);
    candidate -= 2;
  }
  return primes[i];
}

u32 Residue(const TBigInt& x, u32 p) {
  u64 r = 0;
  for (int32_t i = x.top(); i >= 0; --i) r = (r * TBigInt::kBase + u64(x.cell(i))) % p;
  return IsNegative(x) && r != 0 ? u32(p - r) : u32(r);
}

// log2 of abs(x) to a few digits, or -1 for zero.
double Log2Magnitude(const TBigInt& x) {
  if (BigIsZero(x)) return -1;
  double lead = 0;
  for (int32_t i = x.top(); i >= std::max(0, x.top() - 2); --i) lead = lead * 1e4 + x.cell(i);
  return std::log2(lead) + std::max(0, x.top() - 2) * std::log2(1e4);
}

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

// Rebuilds integers from their residues modulo the given primes (Garner), in the symmetric
// range around zero.
class Remainders {
 public:
  explicit Remainders(std::vector<u32> primes)
      : primes_(std::move(primes)), coef_(primes_.size()), modulus_{1} {
    for (size_t i = 0; i < primes_.size(); ++i) {
      mods_.emplace_back(primes_[i]);
      u64 prefix = 1;
      for (size_t j = 0; j < i; ++j) prefix = prefix * primes_[j] % primes_[i];
      coef_[i] = u32(InvMod(prefix, primes_[i]));
      MulAdd(modulus_, primes_[i], 0);
    }
  }

  // Turns residues[i * stride + e], the values e < count modulo prime i, into their mixed-radix
  // digits in place: value = d0 + p0 (d1 + p1 (d2 + ...)). The entries are independent, so the
  // innermost loop runs across them.
  // False when the poller said stop.
  bool ToDigits(Poller* frame, u32* residues, size_t stride, size_t count) const {
    std::vector<u64> t(count);
    for (size_t i = 0; i < primes_.size(); ++i) {
      const Modulus& mod = mods_[i];
      std::fill(t.begin(), t.end(), 0);
      for (size_t j = i; j-- > 0;) {
        const u32* digits = residues + j * stride;
        const u64 pj = primes_[j];
        for (size_t e = 0; e < count; ++e) t[e] = mod.Reduce(t[e] * pj + digits[e]);
      }
      u32* r = residues + i * stride;
      for (size_t e = 0; e < count; ++e) {
        r[e] = u32(mod.Reduce(mod.Reduce(r[e] + mod.p() - t[e]) * coef_[i]));
      }
      if (PollStop(frame, int64_t(i + 1) * int64_t(count))) return false;
    }
    return true;
  }

  // out = the value whose mixed-radix digits are digits[i * stride], in the symmetric range.
  void Rebuild(const u32* digits, size_t stride, TBigInt& out) const {
    std::vector<u32> limbs{0};
    for (size_t i = primes_.size(); i-- > 0;) MulAdd(limbs, primes_[i], digits[i * stride]);
    bool negative = Compare2x(limbs) > 0;
    if (negative) limbs = Difference(modulus_, limbs);
    ToBig(limbs, negative, out);
  }

 private:
  // x = x * f + a on base-2^32 limbs.
  static void MulAdd(std::vector<u32>& x, u64 f, u64 a) {
    u64 carry = a;
    for (u32& limb : x) {
      u64 t = limb * f + carry;
      limb = u32(t);
      carry = t >> 32;
    }
    if (carry) x.push_back(u32(carry));
  }

  // The sign of 2x - modulus.
  int Compare2x(const std::vector<u32>& x) const {
    std::vector<u32> twice = x;
    MulAdd(twice, 2, 0);
    if (twice.size() != modulus_.size()) return twice.size() < modulus_.size() ? -1 : 1;
    for (size_t i = twice.size(); i-- > 0;) {
      if (twice[i] != modulus_[i]) return twice[i] < modulus_[i] ? -1 : 1;
    }
    return 0;
  }

  // a - b for a >= b.
  static std::vector<u32> Difference(const std::vector<u32>& a, const std::vector<u32>& b) {
    std::vector<u32> r(a.size());
    int64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      int64_t t = int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
      borrow = t < 0;
      r[i] = u32(t + (borrow ? (int64_t(1) << 32) : 0));
    }
    return r;
  }

  // Base 2^32 to base 10000, two cells per division by 10^8.
  static void ToBig(std::vector<u32> limbs, bool negative, TBigInt& out) {
    std::vector<int16_t> cells;
    while (!limbs.empty()) {
      u64 rem = 0;
      for (size_t i = limbs.size(); i-- > 0;) {
        u64 cur = (rem << 32) | limbs[i];
        limbs[i] = u32(cur / 100000000);
        rem = cur % 100000000;
      }
      cells.push_back(int16_t(rem % 10000));
      cells.push_back(int16_t(rem / 10000));
      while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    }
    if (cells.empty()) cells.push_back(0);
    out.Resize(int32_t(cells.size()));
    std::copy(cells.begin(), cells.end(), out.digits());
    out.Trim();
    out.set_negative(negative && !BigIsZero(out));
  }

  std::vector<u32> primes_, coef_;
  std::vector<Modulus> mods_;
  std::vector<u32> modulus_;  // the product of the primes, base 2^32
};

}  // namespace

Status ModularAdjugate(Poller* frame, IntRows& w, int32_t n, IntRows& adj, TBigInt& det,
                       bool& singular) {
  const double need = MinorBoundBits(w, n) + 2;  // twice the bound, and a margin
  const size_t count = size_t(n) * n;
  // The residues of each prime used: the n * n adjugate entries, then the determinant.
  std::vector<u32> residues, work(count), used;
  double zeroBits = 0;
  singular = false;
  for (size_t i = 0; double(used.size()) * kBitsPerPrime < need; ++i) {
    const u32 p = PrimeAt(i);
    for (size_t e = 0; e < count; ++e) work[e] = Residue(w.cells[e], p);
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
