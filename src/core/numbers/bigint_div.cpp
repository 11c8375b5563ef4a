#include <algorithm>
#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"
#include "core/numbers/bigint_limbs.h"

namespace tabulo {

namespace bigint_detail {
namespace {

// u[0 .. n) = u * f, returning the limb carried out of the top.
Limb ScaleLimbs(Limb* u, int32_t n, Limb f) {
  uint64_t carry = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint64_t p = uint64_t(u[i]) * f + carry;
    carry = p / kLimbBase;
    u[i] = Limb(p - carry * kLimbBase);
  }
  return Limb(carry);
}

// u[0 .. n) = u div d from the top limb down; returns u mod d.
Limb DivideByLimb(Limb* u, int32_t n, Limb d) {
  uint64_t r = 0;
  for (int32_t i = n - 1; i >= 0; --i) {
    uint64_t cur = r * kLimbBase + u[i];
    u[i] = Limb(cur / d);
    r = cur % d;
  }
  return Limb(r);
}

// u[j .. j + n] -= qhat * v; true when the result went below zero (left as its complement).
bool SubtractMultiple(Limb* u, const Limb* v, int32_t n, uint64_t qhat) {
  uint64_t carry = 0;
  Limb borrow = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint64_t p = qhat * v[i] + carry;
    carry = p / kLimbBase;
    Limb sub = Limb(p - carry * kLimbBase) + borrow;
    borrow = u[i] < sub;
    u[i] = borrow ? u[i] + kLimbBase - sub : u[i] - sub;
  }
  Limb sub = Limb(carry) + borrow;
  borrow = u[n] < sub;
  u[n] = borrow ? u[n] + kLimbBase - sub : u[n] - sub;
  return borrow != 0;
}

// Knuth's algorithm D on u (nu limbs, a spare zero limb on top) by v (n >= 2 limbs, top limb at
// least kLimbBase / 2): q[0 .. nu - n) receives the quotient (unless q is null) and u[0 .. n) the
// remainder. Each estimate is then at most two above the true limb.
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

}  // namespace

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
    TBigInt q, r;
    if (!DivModAbs(frame, x, y, &q, r)) {
      quotient.SetSmall(0);
      remainder.SetSmall(0);
      return kStopped;
    }
    q.set_negative(qNegative && !BigIsZero(q));
    r.set_negative(xNegative && !BigIsZero(r));
    quotient = std::move(q);
    remainder = std::move(r);
    return kOk;
  } catch (const std::bad_alloc&) {
    quotient.SetSmall(0);
    remainder.SetSmall(0);
    return kNoMemory;
  }
}

}  // namespace tabulo
