/*
 * Moves integers between base-10^4 cells and residues modulo primes counted down from 2^31, with
 * the prime search, inverses and log2 estimates this takes. Going in, integers are packed once
 * into base-10^8 limbs, which are then read modulo one prime at a time. Coming back, ToDigits
 * turns residues into mixed-radix digits in place and has Prepare extend the modulus and its half.
 * Rebuild compares against both, so ToDigits must have run to its end first; the binary variants
 * need only the primes and the digits.
 */
#include "core/matrix/exact_residues.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tabulo::exact_detail {

namespace {

// Both factors stay below p, so for p below 2^32 no product passes 64 bits.
u64 PowMod(u64 a, u64 e, u64 p) {
  u64 r = 1;
  for (a %= p; e > 0; e >>= 1, a = a * a % p) {
    if (e & 1) r = r * a % p;
  }
  return r;
}

// Miller-Rabin with the bases 2, 7 and 61, exact for every n below 2^32.
bool IsPrime(u32 n) {
  if (n % 2 == 0) return n == 2;
  // n - 1 = d * 2^s with d odd; n = 13 gives d = 3 and s = 2.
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

}  // namespace

u64 InvMod(u64 a, u64 p) {
  // The extended Euclidean algorithm on 32-bit remainders: far fewer steps than Fermat's power.
  u32 r0 = u32(p), r1 = u32(a % p);
  // Each t satisfies t * a = r modulo p, so once r0 is 1, t0 is the inverse, possibly negative.
  // For a = 3 and p = 7, t0 ends at -2 and 5 is returned.
  int64_t t0 = 0, t1 = 1;
  while (r1 != 0) {
    const u32 q = r0 / r1;
    r0 = std::exchange(r1, r0 - q * r1);
    t0 = std::exchange(t1, t0 - int64_t(q) * t1);
  }
  return u64(t0 < 0 ? t0 + int64_t(p) : t0);
}

u32 PrimeAt(size_t i) {
  static std::vector<u32> primes;
  // The search starts at an odd number and steps by 2; a later call resumes below the last prime
  // found.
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
  // A negative multiple of p must stay 0, since p - 0 would fall outside [0, p).
  return IsNegative(x) && r != 0 ? u32(p - r) : u32(r);
}

double Log2Sum(const double* l, size_t n) {
  const double top = n == 0 ? -1 : *std::max_element(l, l + n);
  if (top < 0) return -1;
  // Taking out the largest term keeps exp2 from overflowing: {3, 3} gives 3 + log2(2) = 4, as 8 +
  // 8 = 16.
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    if (l[i] >= 0) sum += std::exp2(l[i] - top);
  }
  return top + std::log2(sum);
}

double Log2Magnitude(const TBigInt& x) {
  if (BigIsZero(x)) return -1;
  double lead = 0;
  // Three leading cells give enough digits for the estimate; each cell below them counts as a
  // factor of 10^4.
  for (int32_t i = x.top(); i >= std::max(0, x.top() - 2); --i) lead = lead * 1e4 + x.cell(i);
  return std::log2(lead) + std::max(0, x.top() - 2) * std::log2(1e4);
}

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
  // The final carry can exceed 10^8 and fill two limbs: x = 0 with a = 2147483647 leaves 47483647
  // and pushes 21.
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
  // A longer number is larger only because neither has leading zero limbs.
  if (a.size() != b.size()) return a.size() > b.size();
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return false;
}

// t = t * f + digits modulo p, for t below p and digits below 2p, all in 32 bits.
TABULO_RESIDUE_CLONES void AddMultiple(u32* __restrict t, const u32* __restrict digits,
                                       size_t count, const ShoupFactor& f, u32 p) {
  // Both terms are below p before the addition, so the sum is below 2p and fits 32 bits.
  for (size_t e = 0; e < count; ++e) t[e] = Reduced(f.Mul(t[e], p) + Reduced(digits[e], p), p);
}

}  // namespace

// r = r * 10^8 + column modulo p, for r below p and limbs below 10^8 < p.
TABULO_RESIDUE_CLONES void HornerStep(u32* __restrict r, const u32* __restrict column, size_t count,
                                      const ShoupFactor& base, u32 p) {
  for (size_t e = 0; e < count; ++e) r[e] = Reduced(base.Mul(r[e], p) + column[e], p);
}

// r = -r modulo p where negative is 1 (else 0).
TABULO_RESIDUE_CLONES void ApplySigns(u32* __restrict r, const u32* __restrict negative,
                                      size_t count, u32 p) {
  for (size_t e = 0; e < count; ++e) {
    const u32 mask = 0u - negative[e];
    // For r = 0 the difference is p itself, which must be reduced back to 0.
    r[e] = (r[e] & ~mask) | (Reduced(p - r[e], p) & mask);
  }
}

EntryResidues::EntryResidues(const std::vector<TBigInt>& x) : count_(x.size()) {
  size_t total = 0;
  for (const TBigInt& v : x) {
    depth_ = std::max(depth_, size_t(v.cells() + 1) / 2);
    total += size_t(v.cells() + 1) / 2;
    negative_.push_back(IsNegative(v) ? 1 : 0);
  }
  // Padding costs at most as much again as the limbs themselves.
  columns_ = depth_ * count_ <= 2 * total;
  // Limb counts 1, 1, 4 need 12 cells against a limit of 12 and are padded; 1, 1, 1, 4 need 16
  // against 14 and are stored end to end.
  if (columns_) limbs_.assign(depth_ * count_, 0);
  for (size_t e = 0; e < count_; ++e) {
    const TBigInt& v = x[e];
    const size_t length = size_t(v.cells() + 1) / 2;
    starts_.push_back(u32(limbs_.size()));
    for (size_t l = 0; l < length; ++l) {
      const int32_t i = int32_t(2 * l);
      const u32 high = i + 1 <= v.top() ? u32(v.cell(i + 1)) : 0;
      const u32 limb = high * TBigInt::kBase + u32(v.cell(i));
      if (columns_) {
        // The most significant row comes first, so Read can walk the rows forwards; the zero rows
        // above a short entry leave its residue at 0.
        limbs_[(depth_ - 1 - l) * count_ + e] = limb;
      } else {
        limbs_.push_back(limb);
      }
    }
  }
  // The closing offset lets entry e span starts_[e] to starts_[e + 1], the last entry included.
  starts_.push_back(u32(limbs_.size()));
}

void EntryResidues::Read(u32 p, u32* out) const {
  const ShoupFactor base(kLimb, p);
  if (columns_) {
    std::fill(out, out + count_, 0);
    for (size_t c = 0; c < depth_; ++c)
      HornerStep(out, limbs_.data() + c * count_, count_, base, p);
  } else {
    for (size_t e = 0; e < count_; ++e) {
      u32 r = 0;
      // Limbs stored end to end run from the least significant up, so Horner's rule takes them
      // backwards.
      for (u32 i = starts_[e + 1]; i-- > starts_[e];) r = Reduced(base.Mul(r, p) + limbs_[i], p);
      out[e] = r;
    }
  }
  ApplySigns(out, negative_.data(), count_, p);
}

TABULO_RESIDUE_CLONES void MulAll(u32* __restrict out, const u32* __restrict in, size_t count,
                                  const ShoupFactor& f, u32 p) {
  for (size_t e = 0; e < count; ++e) out[e] = f.Mul(in[e], p);
}

bool Remainders::ToDigits(Poller* frame, u32* residues, size_t stride, size_t count) {
  std::vector<u32>& t = scratch_;
  t.resize(count);
  for (size_t i = 0; i < primes_.size(); ++i) {
    // Primes are prepared once and in order; a later call on the same object reuses them.
    if (i == prepared_) Prepare(i);
    const u32 p = primes_[i];
    std::fill(t.begin(), t.end(), 0);
    // Evaluates the digits found so far modulo p; rows below i must already hold digits, not
    // residues. With primes 3 and 5 and residues 2 and 1, d0 = 2 and d1 = (1 - 2) * 3^-1 = 3
    // modulo 5, so the value is 2 + 3 * 3 = 11.
    for (size_t j = i; j-- > 0;) {
      // The digits are below p_j < 2p.
      AddMultiple(t.data(), residues + j * stride, count, ShoupFactor(primes_[j] % p, p), p);
    }
    u32* r = residues + i * stride;
    const ShoupFactor coef(coef_[i], p);
    for (size_t e = 0; e < count; ++e) {
      // Adding p first keeps the unsigned difference from wrapping.
      r[e] = coef.Mul(Reduced(r[e] + p - t[e], p), p);
    }
    if (PollStop(frame, int64_t(i + 1) * int64_t(count))) return false;
  }
  return true;
}

void Remainders::Prepare(size_t i) {
  const u64 p = primes_[i];
  u64 prefix = 1;
  for (size_t j = 0; j < i; ++j) prefix = prefix * primes_[j] % p;
  coef_[i] = u32(InvMod(prefix, p));
  MulAdd(modulus_, p, 0);
  // The product of odd primes is odd: half = (modulus - 1) / 2.
  half_ = modulus_;
  // Long division by 2 from the top limb, the remainder carried down as 10^8.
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
  // Values above half stand for negatives: with modulus 15, 7 stays 7 and 8 becomes -7.
  const bool negative = Greater(v, half_);
  if (negative) {
    // v = modulus - v
    int64_t borrow = 0;
    // Padding to the modulus' length lets the borrow run through all its limbs.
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

// The result stays in [0, product), with no shift to the symmetric range.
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
  // The sign is set after trimming so that zero is never marked negative.
  out.set_negative(negative && !BigIsZero(out));
}

}  // namespace tabulo::exact_detail
