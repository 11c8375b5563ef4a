#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"

namespace tabulo {

using namespace bigint_detail;

namespace {

// Euclid on the magnitudes, abs(a) > abs(b) > 0; g receives the last non-zero remainder.
bool GcdAbs(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& g) {
  TBigInt a, b, r;
  AssignAbs(a, x);
  AssignAbs(b, y);
  while (!BigIsZero(b)) {
    if (BigIsUnit(b)) {
      a.SetSmall(1);
      break;
    }
    if (!DivModAbs(frame, a, b, nullptr, r)) return false;
    std::swap(a, b);
    std::swap(b, r);
  }
  g = std::move(a);
  return true;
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
    TBigInt g;
    if (!GcdAbs(frame, c > 0 ? x : y, c > 0 ? y : x, g)) {
      out.SetSmall(1);
      return kStopped;
    }
    out = std::move(g);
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
