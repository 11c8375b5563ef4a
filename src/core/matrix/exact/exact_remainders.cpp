/*
 * Converts residues modulo several primes back to big integers. ToDigits comes first and
 * overwrites the residues with mixed-radix digits, prime by prime, while Prepare extends the
 * modulus and its half. Rebuild then evaluates the digits by Horner's rule and uses those two to
 * settle the sign. RebuildBinary needs just the digits and primes, ProductBinary the primes alone.
 */
#include "core/matrix/exact/exact_remainders.h"

#include <algorithm>

namespace tabulo::exact_detail {

namespace {

constexpr u64 kLimb = u64(TBigInt::kBase) * TBigInt::kBase;

// x = x * f + a on base-10^8 limbs, for f and a below 2^32.
void MulAdd(std::vector<u32>& x, u64 f, u64 a) {
  u64 carry = a;
  for (u32& limb : x) {
    const u64 t = limb * f + carry;
    limb = u32(t % kLimb);
    carry = t / kLimb;
  }
  // The carry can come close to 2^32, more than one limb below 10^8 holds, so up to two limbs are
  // appended.
  for (; carry != 0; carry /= kLimb) x.push_back(u32(carry % kLimb));
}

// x = x * f + a on base-2^64 limbs.
void MulAddBinary(std::vector<u64>& x, u64 f, u64 a) {
  u64 carry = a;
  for (u64& limb : x) {
    const unsigned __int128 t = (unsigned __int128)(limb)*f + carry;
    limb = u64(t);
    carry = u64(t >> 64);
  }
  if (carry != 0) x.push_back(carry);
}

// a > b for trimmed limbs.
bool Greater(const std::vector<u32>& a, const std::vector<u32>& b) {
  if (a.size() != b.size()) return a.size() > b.size();
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return false;
}

// t = t * f + digits modulo p, for t below p and digits below 2p, all in 32 bits.
TABULO_VECTOR_CLONES void AddMultiple(u32* __restrict t, const u32* __restrict digits, size_t count,
                                      const ShoupFactor& f, u32 p) {
  // Both summands are below p, so the sum stays below 2p < 2^32 and one conditional subtraction is
  // enough.
  for (size_t e = 0; e < count; ++e) t[e] = Reduced(f.Mul(t[e], p) + Reduced(digits[e], p), p);
}

}  // namespace

bool Remainders::ToDigits(Poller* poller, u32* residues, size_t stride, size_t count) {
  std::vector<u32>& t = scratch_;
  t.resize(count);
  for (size_t i = 0; i < primes_.size(); ++i) {
    if (i == prepared_) Prepare(i);
    const u32 p = primes_[i];
    std::fill(t.begin(), t.end(), 0);
    // Rows below i already hold digits, and Horner's rule over them gives t, the part of the value
    // they account for. With primes 5 and 7, the value 17 has residues 2 and 3: d0 = 2, then d1 =
    // (3 - 2) * 3 = 3, as 3 is the inverse of 5 modulo 7, and 2 + 5 * 3 = 17.
    for (size_t j = i; j-- > 0;) {
      // The digits are below p_j < 2p.
      AddMultiple(t.data(), residues + j * stride, count, ShoupFactor(primes_[j] % p, p), p);
    }
    u32* r = residues + i * stride;
    const ShoupFactor coef(coef_[i], p);
    for (size_t e = 0; e < count; ++e) {
      r[e] = coef.Mul(Reduced(r[e] + p - t[e], p), p);
    }
    if (PollStop(poller, int64_t(i + 1) * int64_t(count))) return false;
  }
  return true;
}

// Must run once per prime and in order: prepared_ keeps a later ToDigits, even one that follows a
// stop, from multiplying a prime into modulus_ twice.
void Remainders::Prepare(size_t i) {
  const u64 p = primes_[i];
  u64 prefix = 1;
  for (size_t j = 0; j < i; ++j) prefix = prefix * primes_[j] % p;
  coef_[i] = u32(InvMod(prefix, p));
  MulAdd(modulus_, p, 0);
  // The product of odd primes is odd: half = (modulus - 1) / 2.
  half_ = modulus_;
  u64 rest = 0;
  for (size_t k = half_.size(); k-- > 0;) {
    const u64 cur = rest * kLimb + half_[k];
    half_[k] = u32(cur / 2);
    rest = cur % 2;
  }
  while (half_.size() > 1 && half_.back() == 0) half_.pop_back();
  ++prepared_;
}

void Remainders::Rebuild(const u32* digits, size_t stride, TBigInt& out) {
  std::vector<u32>& v = limbs_;
  v.assign(1, 0);
  for (size_t i = primes_.size(); i-- > 0;) MulAdd(v, primes_[i], digits[i * stride]);
  // Values above the half stand for negative ones: with modulus 35 and half 17, v = 20 becomes
  // -15. This needs modulus_ to cover all the primes, so ToDigits must have run to its end.
  const bool negative = Greater(v, half_);
  if (negative) {
    // v = modulus - v
    int64_t borrow = 0;
    // v may be shorter than the modulus; the zero limbs let the borrow run through to the top.
    v.resize(modulus_.size(), 0);
    for (size_t k = 0; k < v.size(); ++k) {
      int64_t d = int64_t(modulus_[k]) - v[k] - borrow;
      borrow = d < 0;
      v[k] = u32(d + (borrow ? int64_t(kLimb) : 0));
    }
    while (v.size() > 1 && v.back() == 0) v.pop_back();
  }
  ToCells(v, negative, out);
}

void Remainders::RebuildBinary(const u32* digits, size_t stride, std::vector<u64>& out) const {
  out.assign(1, 0);
  for (size_t i = primes_.size(); i-- > 0;) MulAddBinary(out, primes_[i], digits[i * stride]);
}

void Remainders::ProductBinary(std::vector<u64>& out) const {
  out.assign(1, 1);
  for (u32 p : primes_) MulAddBinary(out, p, 0);
}

void Remainders::ToCells(const std::vector<u32>& limbs, bool negative, TBigInt& out) {
  out.Resize(int32_t(2 * limbs.size()));
  int16_t* cells = out.digits();
  for (size_t k = 0; k < limbs.size(); ++k) {
    cells[2 * k] = int16_t(limbs[k] % TBigInt::kBase);
    cells[2 * k + 1] = int16_t(limbs[k] / TBigInt::kBase);
  }
  out.Trim();
  // The sign is set after trimming, and a zero never gets one.
  out.set_negative(negative && !BigIsZero(out));
}

}  // namespace tabulo::exact_detail
