/*
 * Converts whole matrices between real and exact entries, one entry at a time. Going to exact,
 * each real passes through its shortest decimal text into a fraction, and FractionsToMatrix joins
 * the fractions; going back, FractionToReal divides each numerator by the common denominator.
 * Non-finite values are refused in both directions.
 */
#include "core/matrix/mode_convert.h"

#include <cmath>
#include <new>

#include "core/matrix/exact/exact_decimal.h"
#include "core/matrix/fraction_text.h"
#include "core/numbers/shortest_real.h"

namespace tabulo {

Status RealToExact(Poller* poller, const TMatData& real, TMatData& out) {
  if (real.kind != mkReal) return kInconsistent;
  try {
    const size_t n = size_t(real.count());
    std::vector<TBigInt> num(n), den(n);
    for (size_t i = 0; i < n; ++i) {
      const Real x = real.entries[i].re;
      if (!std::isfinite(x)) return kOutOfRange;
      // kInconsistent is reserved for a matrix of the wrong kind, so an unreadable number is
      // reported as kOutOfRange.
      if (Status s = ReadExactNumber(ShortestRealText(x), num[i], den[i]); s != kOk)
        return s == kInconsistent ? kOutOfRange : s;
    }
    return FractionsToMatrix(poller, real.rows, real.cols, num, den, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

Status ExactToReal(const TMatData& exact, TMatData& out) {
  if (exact.kind != mkInteger) return kInconsistent;
  try {
    TMatData m;
    if (MakeMatrix(m, mkReal, exact.rows, exact.cols) != kOk) return kNoMemory;
    for (int64_t i = 0; i < exact.count(); ++i) {
      const Real x = FractionToReal(exact.integers[size_t(i)], exact.denom());
      if (!std::isfinite(x)) return kOutOfRange;
      m.entries[size_t(i)].re = x;
    }
    // Moving only at the end also lets exact and out be the same object.
    out = std::move(m);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
