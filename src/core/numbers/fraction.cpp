#include "core/numbers/fraction.h"

#include <utility>

namespace tabulo {

Status ReduceFraction(Poller* frame, TBigInt& numerator, TBigInt& denominator) {
  TBigInt g, n, d, r;
  Status s = BigGcd(frame, numerator, denominator, g);
  if (s == kOk && BigIsUnit(g)) return kOk;
  if (s == kOk) s = BigDivMod(frame, numerator, g, n, r);
  if (s == kOk) s = BigDivMod(frame, denominator, g, d, r);
  if (s != kOk) return s;
  numerator = std::move(n);
  denominator = std::move(d);
  return kOk;
}

namespace {

// a/b + c/d, or a/b - c/d when difference is set; the outputs change only on success.
Status FracCombine(Poller* frame, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
                   const TBigInt& c, const TBigInt& d, bool difference) {
  TBigInt ad, cb, bd;
  Status s = BigMul(frame, ad, a, d);
  if (s == kOk) s = BigMul(frame, cb, c, b);
  if (s == kOk) s = BigMul(frame, bd, b, d);
  if (s == kOk) s = difference ? BigSub(ad, ad, cb) : BigAdd(ad, ad, cb);
  if (s == kOk) s = ReduceFraction(frame, ad, bd);
  if (s != kOk) return s;
  outN = std::move(ad);
  outD = std::move(bd);
  return kOk;
}

}  // namespace

Status FracSum(Poller* frame, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
               const TBigInt& c, const TBigInt& d) {
  return FracCombine(frame, outN, outD, a, b, c, d, false);
}

Status FracDifference(Poller* frame, TBigInt& outN, TBigInt& outD, const TBigInt& a,
                      const TBigInt& b, const TBigInt& c, const TBigInt& d) {
  return FracCombine(frame, outN, outD, a, b, c, d, true);
}

}  // namespace tabulo
