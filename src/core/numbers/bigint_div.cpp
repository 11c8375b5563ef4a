#include <algorithm>
#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"
#include "core/numbers/bigint_limbs.h"

namespace tabulo {

namespace bigint_detail {

Limb ScaleLimbs(Limb* u, int32_t n, Limb f) {
  uint64_t carry = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint64_t p = uint64_t(u[i]) * f + carry;
    carry = p / kLimbBase;
    u[i] = Limb(p - carry * kLimbBase);
  }
  return Limb(carry);
}

Limb DivideByLimb(Limb* u, int32_t n, Limb d) {
  uint64_t r = 0;
  for (int32_t i = n - 1; i >= 0; --i) {
    uint64_t cur = r * kLimbBase + u[i];
    u[i] = Limb(cur / d);
    r = cur % d;
  }
  return Limb(r);
}

namespace {

// u[0 .. n] -= qhat * v; true when the result went below zero (left as its complement). The
// product limbs do not wait for each other: only a borrow of 0 to 2 runs along the loop.
bool SubtractMultiple(Limb* u, const Limb* v, int32_t n, uint64_t qhat) {
  constexpr uint64_t kTwice = 2 * uint64_t(kLimbBase);
  uint64_t high = 0, borrow = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint64_t p = qhat * v[i];
    uint64_t nextHigh = p / kLimbBase;
    uint64_t low = p - nextHigh * kLimbBase;
    uint64_t t = u[i] + kTwice - low - high - borrow;  // in [0, 3 * kLimbBase)
    uint64_t keep = (t >= kLimbBase) + (t >= kTwice);
    u[i] = Limb(t - keep * kLimbBase);
    borrow = 2 - keep;
    high = nextHigh;
  }
  uint64_t t = u[n] + kTwice - high - borrow;
  uint64_t keep = (t >= kLimbBase) + (t >= kTwice);
  u[n] = Limb(t - keep * kLimbBase);
  return keep < 2;
}

}  // namespace

// With the divisor's top limb at least kLimbBase / 2, each estimate is at most two too large.
bool DivideNormalized(Poller* frame, Limb* u, int32_t nu, const Limb* v, int32_t n, Limb* q) {
  const uint64_t vTop = v[n - 1], vNext = v[n - 2];
  for (int32_t j = nu - n - 1; j >= 0; --j) {
    uint64_t num = uint64_t(u[j + n]) * kLimbBase + u[j + n - 1];
    uint64_t qhat = num / vTop, rhat = num % vTop;
    while (qhat >= kLimbBase || qhat * vNext > rhat * kLimbBase + u[j + n - 2]) {
      --qhat;
      rhat += vTop;
      if (rhat >= kLimbBase) break;
    }
    if (SubtractMultiple(u + j, v, n, qhat)) {  // one too many: add the divisor back
      --qhat;
      AddLimbsInPlace(u + j, n + 1, v, n);
    }
    if (q) q[j] = Limb(qhat);
    if (PollStop(frame, n)) return false;
  }
  return true;
}

bool DivModLimbs(Poller* frame, const Limb* a, int32_t na, const Limb* b, int32_t nb, Limb* q,
                 Limb* r, Limb* work) {
  Limb* u = work;
  std::copy(a, a + na, u);
  u[na] = 0;
  if (nb == 1) {
    Limb rest = DivideByLimb(u, na, b[0]);
    if (PollStop(frame, na)) return false;
    if (q) std::copy(u, u + na, q);
    r[0] = rest;
    return true;
  }
  if (nb >= kRecursiveDivisionLimbs && na - nb >= kRecursiveDivisionLimbs / 2)
    return DivideRecursive(frame, a, na, b, nb, q, r);
  Limb* v = u + na + 1;
  std::copy(b, b + nb, v);
  const Limb f = kLimbBase / (v[nb - 1] + 1);
  ScaleLimbs(v, nb, f);
  u[na] = ScaleLimbs(u, na, f);
  if (!DivideNormalized(frame, u, na + 1, v, nb, q)) return false;
  DivideByLimb(u, nb, f);
  std::copy(u, u + nb, r);
  return true;
}

bool DivModAbs(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt* quotient,
               TBigInt& remainder) {
  const int32_t nx = LimbCount(x), ny = LimbCount(y);
  if (IsWord(x)) {  // both below 10^16: the machine divides
    const uint64_t xv = WordValue(x), yv = WordValue(y);
    if (PollStop(frame, 1)) return false;
    if (quotient) SetWord(*quotient, xv / yv);
    SetWord(remainder, xv % yv);
    return true;
  }
  Scratch<Limb> a{size_t(nx)}, b{size_t(ny)}, q{size_t(nx)}, r{size_t(ny)};
  Scratch<Limb> work{size_t(nx) + ny + 1};
  ToLimbs(x, a.data());
  ToLimbs(y, b.data());
  if (!DivModLimbs(frame, a.data(), nx, b.data(), ny, quotient ? q.data() : nullptr, r.data(),
                   work.data()))
    return false;
  if (quotient) FromLimbs(q.data(), nx + 1 - ny, *quotient);
  FromLimbs(r.data(), ny, remainder);
  return true;
}

}  // namespace bigint_detail

using namespace bigint_detail;

Status BigDivMod(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& quotient,
                 TBigInt& remainder) {
  const bool xNegative = x.negative();
  const bool qNegative = x.negative() != y.negative();
  try {
    if (BigIsZero(y)) {
      quotient.SetSmall(0);
      remainder.SetSmall(0);
      return kDivisionByZero;
    }
    if (BigIsZero(x)) {
      quotient.SetSmall(0);
      remainder.SetSmall(0);
      return kOk;
    }
    if (BigIsUnit(y)) {
      quotient = x;
      quotient.set_negative(qNegative);
      remainder.SetSmall(0);
      return kOk;
    }
    int c = CompareAbs(x, y);
    if (c < 0) {
      remainder = x;
      quotient.SetSmall(0);
      return kOk;
    }
    if (c == 0) {
      quotient.SetSmall(1);
      quotient.set_negative(qNegative);
      remainder.SetSmall(0);
      return kOk;
    }
    // DivModAbs reads x and y before it writes a result, so the results may be x or y.
    if (!DivModAbs(frame, x, y, &quotient, remainder)) {
      quotient.SetSmall(0);
      remainder.SetSmall(0);
      return kStopped;
    }
    quotient.set_negative(qNegative && !BigIsZero(quotient));
    remainder.set_negative(xNegative && !BigIsZero(remainder));
    return kOk;
  } catch (const std::bad_alloc&) {
    quotient.SetSmall(0);
    remainder.SetSmall(0);
    return kNoMemory;
  }
}

}  // namespace tabulo
