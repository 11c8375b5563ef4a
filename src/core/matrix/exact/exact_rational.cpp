#include "core/matrix/exact/exact_rational.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace tabulo::exact_detail {

namespace {

using u128 = unsigned __int128;
using Limbs = std::vector<u64>;

void Trim(Limbs& x) {
  while (x.size() > 1 && x.back() == 0) x.pop_back();
}

size_t BitLength(const Limbs& x) {
  return x.back() == 0 ? 0 : 64 * x.size() - size_t(std::countl_zero(x.back()));
}

bool IsZero(const Limbs& x) {
  return x.size() == 1 && x[0] == 0;
}

// log2 of x to double precision, -1 for zero.
double Log2(const Limbs& x) {
  const size_t bits = BitLength(x);
  if (bits == 0) return -1;
  const double top = double(x.back()) + (x.size() > 1 ? double(x[x.size() - 2]) * 0x1p-64 : 0);
  return std::log2(top) + 64.0 * double(x.size() - 1);
}

// -1, 0, +1 comparing trimmed a and b.
int Compare(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// The 128 bits of x from bit s up.
u128 BitsFrom(const Limbs& x, size_t s) {
  u128 r = 0;
  const size_t word = s / 64, shift = s % 64;
  for (size_t i = std::min(x.size(), word + 3); i-- > word;) {
    const u128 limb = x[i];
    const size_t at = 64 * (i - word);
    if (at >= shift + 128) continue;
    r |= at >= shift ? limb << (at - shift) : limb >> (shift - at);
  }
  return r;
}

Limbs ShiftedLeft(const Limbs& x, size_t s) {
  const size_t word = s / 64, shift = s % 64;
  Limbs r(x.size() + word + 1, 0);
  for (size_t i = 0; i < x.size(); ++i) {
    r[i + word] |= x[i] << shift;
    if (shift != 0) r[i + word + 1] |= x[i] >> (64 - shift);
  }
  Trim(r);
  return r;
}

// a -= q * b, the result known to be non-negative.
void SubMul(Limbs& a, const Limbs& b, u64 q) {
  u64 carry = 0, borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const u128 product = (i < b.size() ? u128(b[i]) * q : 0) + carry;
    carry = u64(product >> 64);
    const u64 low = u64(product);
    const u64 d = a[i] - low - borrow;
    borrow = (a[i] < low) || (a[i] - low < borrow);
    a[i] = d;
  }
  Trim(a);
}

// a += q * b.
void AddMul(Limbs& a, const Limbs& b, u64 q) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  u64 carry = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const u128 sum = (i < b.size() ? u128(b[i]) * q : 0) + a[i] + carry;
    a[i] = u64(sum);
    carry = u64(sum >> 64);
  }
  if (carry != 0) a.push_back(carry);
}

// r0 = r0 mod r1 and t0 += (r0 div r1) t1, for r0 >= r1 > 0: quotient digits of up to 63 bits,
// each a lower estimate from the leading bits, so r0 never goes negative.
void Step(Limbs& r0, const Limbs& r1, Limbs& t0, const Limbs& t1) {
  while (Compare(r0, r1) >= 0) {
    const size_t la = BitLength(r0), lb = BitLength(r1);
    const size_t shift = la - lb > 62 ? la - lb - 62 : 0;
    Limbs shiftedR, shiftedT;
    if (shift != 0) {
      shiftedR = ShiftedLeft(r1, shift);
      shiftedT = ShiftedLeft(t1, shift);
    }
    const Limbs& b = shift != 0 ? shiftedR : r1;
    const Limbs& t = shift != 0 ? shiftedT : t1;
    const size_t lB = lb + shift, z = lB > 64 ? lB - 64 : 0;
    const u128 top = BitsFrom(r0, z), bottom = BitsFrom(b, z);
    u64 q = u64(z == 0 ? top / bottom : top / (bottom + 1));
    if (q == 0) q = 1;
    SubMul(r0, b, q);
    AddMul(t0, t, q);
  }
}

// Base 2^64 limbs to out.
void ToBig(Limbs x, TBigInt& out) {
  std::vector<int16_t> cells;
  constexpr u64 kChunk = 10000000000000000;  // 10^16, four cells
  while (!IsZero(x)) {
    u64 rest = 0;
    for (size_t i = x.size(); i-- > 0;) {
      const u128 cur = (u128(rest) << 64) | x[i];
      x[i] = u64(cur / kChunk);
      rest = u64(cur % kChunk);
    }
    Trim(x);
    for (int c = 0; c < 4; ++c, rest /= TBigInt::kBase)
      cells.push_back(int16_t(rest % TBigInt::kBase));
  }
  if (cells.empty()) cells.push_back(0);
  out.Resize(int32_t(cells.size()));
  std::copy(cells.begin(), cells.end(), out.digits());
  out.Trim();
  out.set_negative(false);
}

}  // namespace

// The Euclidean remainders r of (modulus, y) with r = t * y modulo `modulus`; the signs of the
// t alternate, so their magnitudes grow by |t'| = |t''| + quotient * |t| and need no
// subtraction. The smallest |a| * b follows the largest quotient of the expansion.
Status FractionDenominator(Poller* poller, const std::vector<u64>& y,
                           const std::vector<u64>& modulus, double slack, TBigInt& den,
                           bool& found) {
  found = false;
  Limbs r0 = modulus, r1 = y, t0{0}, t1{1}, best;
  Trim(r0);
  Trim(r1);
  double limit = Log2(r0) - slack;
  if (IsZero(r1)) {
    BigFromInt(den, 1);
    found = limit > 0;
    return kOk;
  }
  int64_t work = 0;
  while (!IsZero(r1)) {
    const double score = Log2(r1) + Log2(t1);
    if (score < limit) {
      limit = score;
      best = t1;
    }
    Step(r0, r1, t0, t1);
    std::swap(r0, r1);
    std::swap(t0, t1);
    work += int64_t(r0.size() + t0.size());
  }
  if (PollStop(poller, work)) return kStopped;
  if (best.empty()) return kOk;
  ToBig(std::move(best), den);
  found = true;
  return kOk;
}

}  // namespace tabulo::exact_detail
