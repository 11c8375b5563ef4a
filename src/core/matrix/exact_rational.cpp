#include "core/matrix/exact_rational.h"

#include <utility>

#include "core/matrix/exact_residues.h"

namespace tabulo::exact_detail {

// The Euclidean remainders r of (modulus, y) with r = t * y modulo `modulus`; the signs of the
// t alternate, so their magnitudes grow by |t'| = |t''| + quotient * |t| and need no subtraction.
// The best candidate is the one after the largest quotient; the score finds it without
// tracking the quotients' sizes.
Status FractionDenominator(Poller* frame, const TBigInt& y, const TBigInt& modulus, double slack,
                           TBigInt& den, bool& found) {
  found = false;
  const double limit = Log2Magnitude(modulus) - slack;
  if (BigIsZero(y)) {
    BigFromInt(den, 1);
    found = limit > 0;
    return kOk;
  }
  TBigInt r0, r1, t0, t1, q, rest, product;
  Status s = BigCopy(r0, modulus);
  if (s == kOk) s = BigCopy(r1, y);
  BigFromInt(t1, 1);
  double best = limit;
  int64_t steps = 0;
  while (s == kOk && !BigIsZero(r1)) {
    const double score = Log2Magnitude(r1) + Log2Magnitude(t1);
    if (score < best) {
      best = score;
      s = BigCopy(den, t1);
      found = true;
    }
    if (s == kOk) s = BigDivMod(frame, r0, r1, q, rest);
    if (s == kOk) s = AddProduct(frame, t0, q, t1, product);
    r0 = std::move(r1);
    r1 = std::move(rest);
    std::swap(t0, t1);
    steps += r0.cells();
  }
  if (s == kOk && PollStop(frame, steps)) s = kStopped;
  if (s != kOk) found = false;
  return s;
}

}  // namespace tabulo::exact_detail
