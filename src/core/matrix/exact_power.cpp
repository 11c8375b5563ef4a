#include <new>
#include <utility>

#include "core/matrix/exact.h"
#include "core/matrix/exact_internal.h"

namespace tabulo {

using namespace exact_detail;

namespace {

// A failed product of a power is reported as not understood, unless memory ran out or the user
// stopped it.
Status ProductFailure(Status s) {
  return s == kNoMemory || s == kStopped ? s : kNotUnderstood;
}

// result = result * base^k by squaring; base is consumed.
Status PowerBySquaring(Poller* frame, TMatData& result, TMatData& base, int64_t k) {
  while (k > 0) {
    if (k % 2 == 1) {
      if (Status s = ExactProduct(frame, result, result, base); s != kOk) return ProductFailure(s);
    }
    k /= 2;
    if (k > 0) {
      if (Status s = ExactProduct(frame, base, base, base); s != kOk) return ProductFailure(s);
    }
  }
  return kOk;
}

}  // namespace

Status ExactPower(Poller* frame, TMatData& out, const TMatData& m, const TBigInt& eNum,
                  const TBigInt& eDen) {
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
      TBigInt detNum, detDen;
      if (Status s = ExactInverse(frame, m, base, detNum, detDen); s != kOk) return s;
      k = -k;
    }
    if (Status s = PowerBySquaring(frame, result, base, k); s != kOk) return s;
    out = std::move(result);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
