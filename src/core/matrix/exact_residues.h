#pragma once
#include <cstdint>
#include <vector>

#include "core/matrix/exact_internal.h"

// Arithmetic modulo word-sized primes and the Chinese remaindering back to big integers, shared
// by the modular inverse and the modular power.
namespace tabulo::exact_detail {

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

// a^-1 modulo the prime p, for a not divisible by p.
u64 InvMod(u64 a, u64 p);

// The i-th prime below 2^31, counting down; found once and kept.
u32 PrimeAt(size_t i);

// x modulo p, in [0, p).
u32 Residue(const TBigInt& x, u32 p);

// log2 of abs(x) to a few digits, or -1 for zero.
double Log2Magnitude(const TBigInt& x);

// Rebuilds integers from their residues modulo the given primes (Garner), in the symmetric
// range around zero. ToDigits comes first: it also prepares what Rebuild needs, there because
// the work grows with the square of the number of primes and ToDigits asks the poller.
class Remainders {
 public:
  explicit Remainders(std::vector<u32> primes)
      : primes_(std::move(primes)), coef_(primes_.size()), modulus_{1} {}

  // Turns residues[i * stride + e], the values e < count modulo prime i, into their mixed-radix
  // digits in place: value = d0 + p0 (d1 + p1 (d2 + ...)). The entries are independent, so the
  // innermost loop runs across them.
  // False when the poller said stop.
  bool ToDigits(Poller* frame, u32* residues, size_t stride, size_t count) {
    std::vector<u64>& t = scratch_;
    t.resize(count);
    for (size_t i = 0; i < primes_.size(); ++i) {
      if (i == mods_.size()) Prepare(i);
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

  // The primes, in the order of the digits.
  const std::vector<u32>& primes() const { return primes_; }

  // out = the product of the primes (complete once ToDigits has run).
  void Product(TBigInt& out) const { ToBig(modulus_, false, out); }

  // out = the value whose mixed-radix digits are digits[i * stride], in the symmetric range.
  void Rebuild(const u32* digits, size_t stride, TBigInt& out) const {
    std::vector<u32> limbs{0};
    for (size_t i = primes_.size(); i-- > 0;) MulAdd(limbs, primes_[i], digits[i * stride]);
    bool negative = Compare2x(limbs) > 0;
    if (negative) limbs = Difference(modulus_, limbs);
    ToBig(limbs, negative, out);
  }

 private:
  // The reduction, the Garner coefficient and the modulus' factor of prime i.
  void Prepare(size_t i) {
    mods_.emplace_back(primes_[i]);
    u64 prefix = 1;
    for (size_t j = 0; j < i; ++j) prefix = prefix * primes_[j] % primes_[i];
    coef_[i] = u32(InvMod(prefix, primes_[i]));
    MulAdd(modulus_, primes_[i], 0);
  }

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
  std::vector<u64> scratch_;
};

}  // namespace tabulo::exact_detail
