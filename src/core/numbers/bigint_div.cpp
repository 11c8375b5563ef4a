#include <new>
#include <utility>
#include <vector>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"

namespace tabulo {

namespace bigint_detail {
namespace {

// Division by one cell d, from the top cell down.
bool DivModShort(Poller* frame, const TBigInt& x, int32_t d, TBigInt* quotient,
                 TBigInt& remainder) {
  if (quotient) ResizeCells(*quotient, x.cells());
  uint32_t r = 0;
  for (int32_t i = x.top(); i >= 0; --i) {
    uint32_t cur = r * kBase + uint32_t(x.cell(i));
    if (quotient) quotient->digits()[i] = Cell(cur / uint32_t(d));
    r = cur % uint32_t(d);
    if (PollStop(frame, 1)) return false;
  }
  if (quotient) {
    quotient->Trim();
    quotient->set_negative(false);
  }
  remainder.SetSmall(int(r));
  return true;
}

// Knuth's algorithm D: both operands scaled so that the divisor's top cell is at least kBase / 2,
// which keeps every quotient estimate at most two above the true cell.
bool DivModLong(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt* quotient,
                TBigInt& remainder) {
  const int32_t n = y.cells(), m = x.cells() - n;
  const int32_t f = kBase / (y.cell(n - 1) + 1);
  std::vector<int32_t> u(size_t(x.cells()) + 1);
  std::vector<int32_t> v(static_cast<size_t>(n));
  int32_t carry = 0;
  for (int32_t i = 0; i < x.cells(); ++i) {
    int32_t p = x.cell(i) * f + carry;
    u[i] = p % kBase;
    carry = p / kBase;
  }
  u[x.cells()] = carry;
  carry = 0;
  for (int32_t i = 0; i < n; ++i) {
    int32_t p = y.cell(i) * f + carry;
    v[i] = p % kBase;
    carry = p / kBase;
  }
  if (quotient) ResizeCells(*quotient, int64_t(m) + 1);
  const int64_t vTop = v[n - 1], vNext = v[n - 2];
  for (int32_t j = m; j >= 0; --j) {
    int64_t num = int64_t(u[j + n]) * kBase + u[j + n - 1];
    int64_t qhat = num / vTop, rhat = num % vTop;
    while (qhat >= kBase || qhat * vNext > rhat * kBase + u[j + n - 2]) {
      --qhat;
      rhat += vTop;
      if (rhat >= kBase) break;
    }
    int64_t mulCarry = 0, borrow = 0;
    for (int32_t i = 0; i < n; ++i) {
      int64_t p = qhat * v[i] + mulCarry;
      mulCarry = p / kBase;
      int64_t t = u[i + j] - p % kBase - borrow;
      borrow = t < 0;
      u[i + j] = int32_t(t + (borrow ? kBase : 0));
    }
    int64_t t = u[j + n] - mulCarry - borrow;
    borrow = t < 0;
    u[j + n] = int32_t(t + (borrow ? kBase : 0));
    if (borrow) {  // the estimate was one too large: add the divisor back
      --qhat;
      int32_t c = 0;
      for (int32_t i = 0; i < n; ++i) {
        int32_t s = u[i + j] + v[i] + c;
        c = s >= kBase;
        u[i + j] = s - (c ? kBase : 0);
      }
      u[j + n] = (u[j + n] + c) % kBase;
    }
    if (quotient) quotient->digits()[j] = Cell(qhat);
    if (PollStop(frame, n)) return false;
  }
  if (quotient) {
    quotient->Trim();
    quotient->set_negative(false);
  }
  ResizeCells(remainder, n);
  int32_t r = 0;
  for (int32_t i = n - 1; i >= 0; --i) {
    int32_t cur = r * kBase + u[i];
    remainder.digits()[i] = Cell(cur / f);
    r = cur % f;
  }
  remainder.Trim();
  remainder.set_negative(false);
  return true;
}

}  // namespace

bool DivModAbs(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt* quotient,
               TBigInt& remainder) {
  if (y.top() == 0) return DivModShort(frame, x, y.cell(0), quotient, remainder);
  return DivModLong(frame, x, y, quotient, remainder);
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
