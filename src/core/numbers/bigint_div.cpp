/*
 * Divides signed big integers, truncating toward zero. BigDivMod settles zero, unit, smaller and
 * equal operands directly and hands the rest to DivModAbs, which works on magnitudes, in machine
 * words or in limbs. DivModLimbs then picks single-limb, long or recursive division by the
 * operands' lengths. Signs go on at the end, and a false from the poller comes back up as
 * kStopped.
 */
#include <algorithm>
#include <cassert>
#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"
#include "core/numbers/bigint_limbs.h"

namespace tabulo {

namespace bigint_detail {

// Multiplies u by f in place and returns the limb carried out of the top. The carry stays below f,
// since (B - 1) * f + (f - 1) is less than B * f.
Limb ScaleLimbs(Limb* u, int32_t n, Limb f) {
  uint64_t carry = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint64_t p = uint64_t(u[i]) * f + carry;
    carry = p / kLimbBase;
    u[i] = Limb(p - carry * kLimbBase);
  }
  return Limb(carry);
}

// Goes from the top limb down, in place. r < d at each step, so each quotient limb stays below the
// base.
Limb DivideByLimb(Limb* u, int32_t n, Limb d) {
  uint64_t r = 0;
  for (int32_t i = n - 1; i >= 0; --i) {
    uint64_t cur = r * kLimbBase + u[i];
    u[i] = Limb(cur / d);
    r = cur % d;
  }
  return Limb(r);
}

bool DivideNormalized(Poller* poller, Limb* u, int32_t nu, const Limb* v, int32_t n, Limb* q) {
  assert(n >= 1 && v[n - 1] >= kLimbBase / 2);
  return DivideLong(poller, u, nu, v, n, q);
}

// r may be a: the dividend is copied first and r is written last. q gets na - nb + 1 limbs, and
// work needs na + 1.
bool DivModLimbs(Poller* poller, const Limb* a, int32_t na, const Limb* b, int32_t nb, Limb* q,
                 Limb* r, Limb* work) {
  assert(na >= nb && nb >= 1 && b[nb - 1] != 0);
  Limb* u = work;
  std::copy(a, a + na, u);
  u[na] = 0;
  if (nb == 1) {
    Limb rest = DivideByLimb(u, na, b[0]);
    if (PollStop(poller, na)) return false;
    if (q) std::copy(u, u + na, q);
    r[0] = rest;
    return true;
  }
  // Recursion needs a long divisor and a quotient of at least nb limbs.
  if (nb >= kRecursiveDivisionLimbs && na - nb >= nb - 1)
    return DivideRecursive(poller, a, na, b, nb, q, r);
  if (!DivideLong(poller, u, na + 1, b, nb, q)) return false;
  std::copy(u, u + nb, r);
  return true;
}

bool DivModAbs(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt* quotient,
               TBigInt& remainder) {
  const int32_t nx = LimbCount(x), ny = LimbCount(y);
  // x is not below y here, so testing x covers both.
  if (IsWord(x)) {  // both below 10^16: the machine divides
    const uint64_t xv = WordValue(x), yv = WordValue(y);
    if (PollStop(poller, 1)) return false;
    if (quotient) SetWord(*quotient, xv / yv);
    SetWord(remainder, xv % yv);
    return true;
  }
  Scratch<Limb> a{size_t(nx)}, b{size_t(ny)}, q{size_t(nx)}, r{size_t(ny)};
  Scratch<Limb> work{size_t(nx) + ny + 1};
  ToLimbs(x, a.data());
  ToLimbs(y, b.data());
  if (!DivModLimbs(poller, a.data(), nx, b.data(), ny, quotient ? q.data() : nullptr, r.data(),
                   work.data()))
    return false;
  if (quotient) FromLimbs(q.data(), nx + 1 - ny, *quotient);
  FromLimbs(r.data(), ny, remainder);
  return true;
}

}  // namespace bigint_detail

using namespace bigint_detail;

Status BigDivMod(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& quotient,
                 TBigInt& remainder) {
  assert(&quotient != &remainder);
  // Both signs are read first, because a result may be an operand.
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
    // Here -3 by 5 gives 0 and -3. The remainder is copied before the quotient is cleared, as the
    // quotient may be x.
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
    if (!DivModAbs(poller, x, y, &quotient, remainder)) {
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
