#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"
#include "core/numbers/bigint_limbs.h"

namespace tabulo {

using namespace bigint_detail;

namespace {

// Cofactors stay within 2^31, so that a cofactor times a limb plus another such product and a
// carry fits in 64 signed bits.
constexpr int64_t kCofactorLimit = int64_t(1) << 31;

uint64_t Value64(const Limb* a, int32_t n) {
  uint64_t v = 0;
  for (int32_t i = n - 1; i >= 0; --i) v = v * kLimbBase + a[i];
  return v;
}

// Binary gcd: shifts and subtractions cost less than the hardware divisions of Euclid.
uint64_t Gcd64(uint64_t a, uint64_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  const int shift = std::countr_zero(a | b);
  a >>= std::countr_zero(a);
  do {
    b >>= std::countr_zero(b);
    if (a > b) std::swap(a, b);
    b -= a;
  } while (b != 0);
  return a << shift;
}

// The leading 17 to 18 decimal digits of a, and b's digits at the same places (b <= a, b at most
// one limb shorter than a, a at least three limbs).
void LeadingDigits(const Limb* a, const Limb* b, int32_t na, int32_t nb, uint64_t& x, uint64_t& y) {
  uint64_t bTop = nb == na ? b[na - 1] : 0;
  x = uint64_t(a[na - 1]) * kLimbBase + a[na - 2];
  y = bTop * kLimbBase + b[na - 2];
  uint64_t scale = 1;
  while (x * scale < 100000000000000000ull && scale < kLimbBase) scale *= 10;
  uint64_t drop = kLimbBase / scale;
  x = x * scale + a[na - 3] / drop;
  y = y * scale + b[na - 3] / drop;
}

// floor(n / d) for 0 <= n and 0 < d, by subtraction while the quotient is small, as Euclid's
// quotients mostly are; a hardware division is far slower.
int64_t SmallQuotient(int64_t n, int64_t d) {
  int64_t q = 0;
  while (n >= d && q < 8) {
    n -= d;
    ++q;
  }
  return n >= d ? q + n / d : q;
}

// Lehmer's step on the leading digits (Knuth, algorithm L): the cofactors of as many Euclid steps
// as the digits decide for certain. False when not even one step was certain.
bool LehmerCofactors(uint64_t x, uint64_t y, int64_t& A, int64_t& B, int64_t& C, int64_t& D) {
  A = 1, B = 0, C = 0, D = 1;
  int64_t xs = int64_t(x), ys = int64_t(y);
  for (;;) {
    const int64_t n1 = xs + A, d1 = ys + C, n2 = xs + B, d2 = ys + D;
    if (d1 <= 0 || d2 <= 0 || n1 < 0 || n2 < 0) break;
    const int64_t q = SmallQuotient(n1, d1);
    // A larger quotient would push a cofactor past the limit (and the products below past 64
    // bits). The same quotient must come out of the other end of the interval.
    if (q == 0 || q > kCofactorLimit) break;
    const __int128 span = __int128(q) * d2;
    if (span > n2 || n2 - span >= d2) break;
    int64_t nextC = A - q * C, nextD = B - q * D;
    if (std::llabs(nextC) > kCofactorLimit || std::llabs(nextD) > kCofactorLimit) break;
    A = C, B = D, C = nextC, D = nextD;
    int64_t nextY = xs - q * ys;
    xs = ys;
    ys = nextY;
  }
  return B != 0;
}

// x' = A x + B y and y' = C x + D y over n limbs, both known not to be negative. The two carry
// chains run in the same loop, so each hides the other's latency. Every sum is lifted by K limbs
// of value (more than any cofactor combination can take away), so the carries come from unsigned
// divisions by a constant.
void Combine(Limb* x2, Limb* y2, const Limb* x, const Limb* y, int32_t n, int64_t A, int64_t B,
             int64_t C, int64_t D) {
  constexpr int64_t K = 4 * kCofactorLimit;
  constexpr int64_t kLift = K * int64_t(kLimbBase);
  int64_t cx = 0, cy = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint64_t tx = uint64_t(A * x[i] + B * y[i] + cx + kLift);
    uint64_t ty = uint64_t(C * x[i] + D * y[i] + cy + kLift);
    uint64_t qx = tx / kLimbBase, qy = ty / kLimbBase;
    x2[i] = Limb(tx - qx * kLimbBase);
    y2[i] = Limb(ty - qy * kLimbBase);
    cx = int64_t(qx) - K;
    cy = int64_t(qy) - K;
  }
}

// Euclid on limbs, a >= b > 0, both na limbs long (b padded with zeros). Leading digits drive
// Lehmer steps that replace many divisions by one pass over both numbers; a full division steps
// in when the leading digits cannot decide. The gcd ends up in a; false when told to stop.
bool GcdLimbs(Poller* frame, Limb* a, Limb* b, int32_t n, int32_t& length) {
  Scratch<Limb> t1{size_t(n)}, t2{size_t(n)}, work{2 * size_t(n) + 1};
  Limb* x = a;
  Limb* y = b;
  Limb* spare1 = t1.data();
  Limb* spare2 = t2.data();
  int32_t nx = TrimLimbs(x, n), ny = TrimLimbs(y, n);
  while (!(ny == 1 && y[0] == 0)) {
    if (nx <= 2) {
      if (PollStop(frame, 1)) return false;
      uint64_t g = Gcd64(Value64(x, nx), Value64(y, ny));  // g <= x, so it fits in nx limbs
      x[0] = Limb(g % kLimbBase);
      if (nx == 2) x[1] = Limb(g / kLimbBase);
      nx = TrimLimbs(x, nx);
      break;
    }
    int64_t A, B, C, D;
    uint64_t xh, yh;
    bool lehmer = ny >= nx - 1;
    if (lehmer) {
      LeadingDigits(x, y, nx, ny, xh, yh);
      lehmer = LehmerCofactors(xh, yh, A, B, C, D);
    }
    if (lehmer) {
      // Both new numbers fill nx limbs; y is one limb short at most.
      if (ny < nx) y[nx - 1] = 0;
      Combine(spare1, spare2, x, y, nx, A, B, C, D);
      std::swap(x, spare1);
      std::swap(y, spare2);
      if (PollStop(frame, nx)) return false;
      nx = TrimLimbs(x, nx);
      ny = TrimLimbs(y, nx);
    } else {
      // x mod y overwrites the low ny limbs of x (leading zeros included), and the pair turns
      // over; nothing above those limbs is read again.
      if (!DivModLimbs(frame, x, nx, y, ny, nullptr, x, work.data())) return false;
      std::swap(x, y);
      nx = ny;
      ny = TrimLimbs(y, nx);
    }
  }
  if (x != a) std::copy(x, x + nx, a);
  length = nx;
  return true;
}

// gcd(abs(x), abs(y)) for abs(x) > abs(y) > 0.
void GcdAbs(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& g, bool& stopped) {
  if (IsWord(x)) {
    const uint64_t v = Gcd64(WordValue(x), WordValue(y));
    stopped = PollStop(frame, 1);
    if (!stopped) SetWord(g, v);
    return;
  }
  const int32_t n = LimbCount(x);
  Scratch<Limb> a{size_t(n)}, b{size_t(n)};
  ToLimbs(x, a.data());
  std::fill(b.data(), b.data() + n, 0);
  ToLimbs(y, b.data());
  int32_t length = 0;
  stopped = !GcdLimbs(frame, a.data(), b.data(), n, length);
  if (!stopped) FromLimbs(a.data(), length, g);
}

}  // namespace

Status BigGcd(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& out) {
  try {
    bool xZero = BigIsZero(x), yZero = BigIsZero(y);
    if (xZero && yZero) {
      out.SetSmall(1);
      return kInconsistent;
    }
    if (xZero || yZero) {
      AssignAbs(out, xZero ? y : x);
      return kOk;
    }
    int c = CompareAbs(x, y);
    if (c == 0) {
      AssignAbs(out, y);
      return kOk;
    }
    bool stopped = false;
    GcdAbs(frame, c > 0 ? x : y, c > 0 ? y : x, out, stopped);
    if (stopped) {
      out.SetSmall(1);
      return kStopped;
    }
    return kOk;
  } catch (const std::bad_alloc&) {
    out.SetSmall(1);
    return kNoMemory;
  }
}

Status BigLcm(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& out) {
  if (BigIsZero(x) || BigIsZero(y)) {
    out.SetSmall(1);
    return kInconsistent;
  }
  TBigInt g, q, r;
  Status s = BigGcd(frame, x, y, g);
  // abs(x) / g * abs(y) equals abs(x * y) / g and keeps the intermediate small.
  if (s == kOk) s = BigDivMod(frame, x, g, q, r);
  if (s == kOk) s = BigMul(frame, q, q, y);
  if (s != kOk) {
    out.SetSmall(1);
    return s;
  }
  q.set_negative(false);
  out = std::move(q);
  return kOk;
}

}  // namespace tabulo
