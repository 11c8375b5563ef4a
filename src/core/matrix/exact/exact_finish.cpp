#include <cassert>
#include <utility>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"
#include "core/numbers/fraction.h"

namespace tabulo::exact_detail {

// The common factor of the denominator and the numerators is mostly gcd(scale, den): taking it
// out first leaves NormalizeMatrix at most a short search when x / scale is already in lowest
// terms, instead of a gcd with every long numerator.
Status ScaledInverse(Poller* poller, IntRows& x, const TBigInt& scale, const TBigInt& den,
                     int32_t n, TMatData& inverse) {
  assert(!BigIsZero(scale) && !BigIsZero(den));
  TMatData r;
  TBigInt g, factor;
  Status s = MakeMatrix(r, mkInteger, n, n);
  if (s == kOk) s = BigGcd(poller, scale, den, g);
  if (s == kOk) s = ExactQuotient(poller, den, g, factor);
  for (int32_t i = 0; s == kOk && i < n; ++i) {
    for (int32_t j = 0; s == kOk && j < n; ++j) s = BigMul(poller, r.num(i, j), x.at(i, j), factor);
  }
  if (s == kOk) s = ExactQuotient(poller, scale, g, r.denom());
  if (s == kOk) s = NormalizeMatrix(poller, r);
  if (s == kOk) inverse = std::move(r);
  return s;
}

Status FinishInverse(Poller* poller, IntRows& x, const TBigInt& scale, const TBigInt& d,
                     const TBigInt& den, int32_t n, TMatData& inverse, TBigInt& detNum,
                     TBigInt& detDen) {
  TMatData r;
  TBigInt dn, dd;
  Status s = ScaledInverse(poller, x, scale, den, n, r);
  if (s == kOk) s = BigCopy(dn, d);
  if (s == kOk) s = BigPow(poller, den, n, dd);
  if (s == kOk) s = ReduceFraction(poller, dn, dd);
  if (s != kOk) return s;
  if (IsNegative(dd)) {
    Negate(dn);
    Negate(dd);
  }
  inverse = std::move(r);
  detNum = std::move(dn);
  detDen = std::move(dd);
  return kOk;
}

}  // namespace tabulo::exact_detail
