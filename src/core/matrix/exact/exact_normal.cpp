/*
 * Keeps rational matrices, stored as integer numerators followed by one shared denominator, in
 * lowest terms with a positive denominator, and brings two of them over one denominator. Both
 * operations divide only by numbers known to be factors, so the quotients have no remainder.
 * Results are built in separate vectors and moved in at the end, so a stop or a lack of memory
 * leaves the matrices as they were.
 */
#include <cassert>
#include <new>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"

namespace tabulo {

using namespace exact_detail;

namespace exact_detail {

// The product is scratch space that a loop can reuse; it must not be acc, which would be
// overwritten before the sum.
Status AddProduct(Poller* poller, TBigInt& acc, const TBigInt& x, const TBigInt& y,
                  TBigInt& product) {
  Status s = BigMul(poller, product, x, y);
  return s == kOk ? BigAdd(acc, acc, product) : s;
}

Status SubProduct(Poller* poller, TBigInt& acc, const TBigInt& x, const TBigInt& y,
                  TBigInt& product) {
  Status s = BigMul(poller, product, x, y);
  return s == kOk ? BigSub(acc, acc, product) : s;
}

// The remainder is dropped unchecked, so y must divide x. The quotient goes through a local,
// leaving out unchanged on failure.
Status ExactQuotient(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& out) {
  TBigInt q, r;
  Status s = BigDivMod(poller, x, y, q, r);
  if (s == kOk) out = std::move(q);
  return s;
}

}  // namespace exact_detail

namespace {

// g = gcd of the denominator's magnitude and the numerators, stopping once it reaches 1.
Status CommonFactor(Poller* poller, const std::vector<TBigInt>& integers, TBigInt& g) {
  // The denominator is the last element; the gcd starts from it, so all-zero numerators over 6
  // give 6 and reduce to 0 / 1.
  const size_t n = integers.size() - 1;
  Status s = BigCopy(g, integers[n]);
  g.set_negative(false);
  for (size_t i = 0; s == kOk && i < n && !BigIsUnit(g); ++i) {
    s = BigGcd(poller, g, integers[i], g);
  }
  return s;
}

}  // namespace

Status NormalizeMatrix(Poller* poller, TMatData& m) {
  assert(IntegerLayout(m, true));
  // The divisor g is positive, so reducing keeps this sign: 2, -4 over -6 becomes 1, -2 over -3,
  // then -1, 2 over 3.
  const bool flip = IsNegative(m.denom());
  try {
    if (!BigIsUnit(m.denom())) {
      TBigInt g;
      if (Status s = CommonFactor(poller, m.integers, g); s != kOk) return s;
      if (!BigIsUnit(g)) {
        std::vector<TBigInt> reduced(m.integers.size());
        for (size_t i = 0; i < reduced.size(); ++i) {
          Status s = ExactQuotient(poller, m.integers[i], g, reduced[i]);
          if (s != kOk) return s;
        }
        m.integers = std::move(reduced);
      }
    }
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  if (flip) {
    for (TBigInt& x : m.integers) Negate(x);
  }
  return kOk;
}

Status CommonDenominator(Poller* poller, TMatData& a, TMatData& b) {
  assert(IntegerLayout(a, true) && IntegerLayout(b, true));
  try {
    TBigInt l, fa, fb;
    // For denominators 4 and 6, l is 12 and the numerators are scaled by 3 and 2.
    Status s = BigLcm(poller, a.denom(), b.denom(), l);
    if (s == kOk) s = ExactQuotient(poller, l, a.denom(), fa);
    if (s == kOk) s = ExactQuotient(poller, l, b.denom(), fb);
    std::vector<TBigInt> na, nb;
    // A factor of -1 still rewrites its matrix, so both end over the same positive l.
    if (s == kOk && !IsOne(fa)) {
      na = a.integers;
      for (int64_t i = 0; s == kOk && i < Count(a); ++i) s = BigMul(poller, na[i], na[i], fa);
      na.back() = l;
    }
    if (s == kOk && !IsOne(fb)) {
      nb = b.integers;
      for (int64_t i = 0; s == kOk && i < Count(b); ++i) s = BigMul(poller, nb[i], nb[i], fb);
      nb.back() = l;
    }
    if (s != kOk) return s;
    // An empty vector means that matrix was already over l.
    if (!na.empty()) a.integers = std::move(na);
    if (!nb.empty()) b.integers = std::move(nb);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
