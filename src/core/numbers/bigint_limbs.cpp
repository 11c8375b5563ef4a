/*
 * Packs a big integer's cells two to a limb, least significant first, and unpacks them again, with
 * comparison, addition and subtraction on the limbs in between. The sign is not carried along:
 * packing ignores it and unpacking sets it non-negative. Callers pass the lengths and provide the
 * room.
 */
#include "core/numbers/bigint_limbs.h"

#include <cassert>

#include "core/numbers/bigint_internal.h"

namespace tabulo::bigint_detail {

void ToLimbs(const TBigInt& x, Limb* out) {
  const Cell* c = x.digits();
  int32_t n = x.cells();
  int32_t i = 0;
  for (; 2 * i + 1 < n; ++i) out[i] = Limb(c[2 * i]) + Limb(c[2 * i + 1]) * Limb(kBase);
  // An odd cell count leaves the top cell as a limb of its own: cells 5678, 1234, 9 give limbs
  // 12345678, 9.
  if (2 * i < n) out[i] = Limb(c[2 * i]);
}

void FromLimbs(const Limb* limbs, int32_t n, TBigInt& out) {
  n = TrimLimbs(limbs, n);
  ResizeCells(out, int64_t(2) * n);
  Cell* c = out.digits();
  for (int32_t i = 0; i < n; ++i) {
    c[2 * i] = Cell(limbs[i] % Limb(kBase));
    c[2 * i + 1] = Cell(limbs[i] / Limb(kBase));
  }
  // A top limb below kBase leaves a zero leading cell.
  out.Trim();
  out.set_negative(false);
}

int32_t TrimLimbs(const Limb* limbs, int32_t n) {
  while (n > 1 && limbs[n - 1] == 0) --n;
  return n;
}

int CompareLimbs(const Limb* a, const Limb* b, int32_t n) {
  for (int32_t i = n - 1; i >= 0; --i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// The loops below keep carries and borrows in arithmetic rather than branches: they depend on
// the data and would mispredict half the time.
namespace {

inline Limb AddStep(Limb a, Limb b, Limb& carry) {
  Limb s = a + b + carry;
  carry = s >= kLimbBase;
  return s - carry * kLimbBase;
}

inline Limb SubStep(Limb a, Limb b, Limb& borrow) {
  // Adding the base first keeps t from wrapping: 3 - 5 gives 99999998, below the base, so borrow
  // becomes 1.
  Limb t = a + kLimbBase - b - borrow;  // in [0, 2 * kLimbBase)
  Limb keep = t >= kLimbBase;
  borrow = 1 - keep;
  return t - keep * kLimbBase;
}

}  // namespace

Limb AddLimbs(Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb) {
  assert(na >= nb);
  Limb carry = 0;
  int32_t i = 0;
  for (; i < nb; ++i) r[i] = AddStep(a[i], b[i], carry);
  for (; i < na; ++i) r[i] = AddStep(a[i], 0, carry);
  // r needs na + 1 limbs, since this one is written even when the carry is 0.
  r[na] = carry;
  return carry;
}

void SubLimbsInPlace(Limb* a, int32_t na, const Limb* b, int32_t nb) {
  assert(na >= nb);
  Limb borrow = 0;
  int32_t i = 0;
  for (; i < nb; ++i) a[i] = SubStep(a[i], b[i], borrow);
  // A borrow left after the top limb is lost, so a must be at least b.
  for (; borrow && i < na; ++i) a[i] = SubStep(a[i], 0, borrow);
}

void AddLimbsInPlace(Limb* a, int32_t na, const Limb* b, int32_t nb) {
  assert(na >= nb);
  Limb carry = 0;
  int32_t i = 0;
  for (; i < nb; ++i) a[i] = AddStep(a[i], b[i], carry);
  // Stops once the carry is absorbed; one out of a[na - 1] is dropped.
  for (; carry && i < na; ++i) a[i] = AddStep(a[i], 0, carry);
}

}  // namespace tabulo::bigint_detail
