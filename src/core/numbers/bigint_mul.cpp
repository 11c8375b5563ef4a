#include <algorithm>
#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"

namespace tabulo {

namespace bigint_detail {

// Column by column: each result cell gathers its products in 64 bits, so one carry step per cell.
bool MulAbs(Poller* frame, TBigInt& out, const TBigInt& x, const TBigInt& y) {
  int32_t nx = x.cells(), ny = y.cells();
  ResizeCells(out, int64_t(nx) + ny);
  const Cell* a = x.digits();
  const Cell* b = y.digits();
  Cell* r = out.digits();
  uint64_t carry = 0;
  for (int32_t k = 0; k < nx + ny - 1; ++k) {
    int32_t lo = std::max(0, k - (ny - 1)), hi = std::min(k, nx - 1);
    uint64_t s = carry;
    for (int32_t i = lo; i <= hi; ++i) s += uint32_t(a[i]) * uint32_t(b[k - i]);
    r[k] = Cell(s % kBase);
    carry = s / kBase;
    if (PollStop(frame, hi - lo + 1)) return false;
  }
  r[nx + ny - 1] = Cell(carry);
  out.Trim();
  return true;
}

}  // namespace bigint_detail

Status BigMul(Poller* frame, TBigInt& out, const TBigInt& x, const TBigInt& y) {
  if (BigIsZero(x) || BigIsZero(y)) {
    out.SetSmall(0);
    return kOk;
  }
  bool negative = x.negative() != y.negative();
  try {
    TBigInt scratch;
    bool aliased = &out == &x || &out == &y;
    TBigInt& r = aliased ? scratch : out;
    if (!bigint_detail::MulAbs(frame, r, x, y)) {
      out.SetSmall(1);
      return kStopped;
    }
    r.set_negative(negative);
    if (aliased) out = std::move(scratch);
    return kOk;
  } catch (const std::bad_alloc&) {
    out.SetSmall(1);
    return kNoMemory;
  }
}

}  // namespace tabulo
