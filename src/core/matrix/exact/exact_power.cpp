#include <algorithm>
#include <cassert>
#include <new>
#include <utility>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"

namespace tabulo {

using namespace exact_detail;

namespace {

// A failed product of a power is reported as not understood, unless memory ran out or the user
// stopped it.
Status ProductFailure(Status s) {
  return s == kNoMemory || s == kStopped ? s : kNotUnderstood;
}

// result = result * base^k by squaring; base is consumed.
Status PowerBySquaring(Poller* poller, TMatData& result, TMatData& base, int64_t k) {
  while (k > 0) {
    if (k % 2 == 1) {
      if (Status s = ExactProduct(poller, result, result, base); s != kOk) return ProductFailure(s);
    }
    k /= 2;
    if (k > 0) {
      if (Status s = ExactProduct(poller, base, base, base); s != kOk) return ProductFailure(s);
    }
  }
  return kOk;
}

// result = base^k for k >= 1: the numerators' power by Chinese remaindering over the
// denominator's power, normalised; the normal form is unique, so this is what the products
// would give. Squaring the matrices themselves when the power is beyond that route.
Status Power(Poller* poller, TMatData& result, TMatData& base, int64_t k) {
  IntRows w = NumeratorRows(base), power;
  bool done = false;
  if (Status s = ModularPower(poller, w, base.rows, k, power, done); s != kOk || !done) {
    return s != kOk ? s : PowerBySquaring(poller, result, base, k);
  }
  TMatData r;
  Status s = MakeMatrix(r, mkInteger, base.rows, base.cols);
  if (s == kOk) s = BigPow(poller, base.denom(), k, r.denom());
  if (s != kOk) return ProductFailure(s);
  std::move(power.cells.begin(), power.cells.end(), r.integers.begin());
  if (s = NormalizeMatrix(poller, r); s != kOk) return ProductFailure(s);
  result = std::move(r);
  return kOk;
}

}  // namespace

Status ExactPower(Poller* poller, TMatData& out, const TMatData& m, const TBigInt& eNum,
                  const TBigInt& eDen) {
  assert(IntegerLayout(m));
  if (m.rows != m.cols) return kIncompatible;
  int32_t small = 0;
  if (!BigToInt(eNum, small)) return kOutOfRange;
  if (!BigIsUnit(eDen)) return kIntegerExpected;
  int64_t k = IsNegative(eDen) ? -int64_t(small) : small;
  try {
    TMatData result, base;
    TBigInt one;
    BigFromInt(one, 1);
    if (Status s = ExactIdentity(result, one, m.rows); s != kOk) return s;
    if (k > 0) {
      base = m;
    } else if (k < 0) {
      if (Status s = ExactInverse(poller, m, base); s != kOk) return s;
      k = -k;
    }
    if (k > 0) {
      if (Status s = Power(poller, result, base, k); s != kOk) return s;
    }
    out = std::move(result);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
