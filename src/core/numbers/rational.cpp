/*
 * Does exact fraction arithmetic on big integers. Each operator builds an unreduced numerator and
 * denominator, then Reduce brings them to the one canonical form that IsWhole, Sign and equality
 * rely on. Failing big-integer calls go through Check, which throws, so a half-built result never
 * reaches the caller. The poller comes from a global that RationalScope sets and restores; it is
 * null outside any scope.
 */
#include "core/numbers/rational.h"

#include <new>

#include "core/numbers/real.h"

namespace tabulo {
namespace {
Poller* current = nullptr;
}

// Scopes nest like a stack: each remembers the poller it replaced, so they must end in the reverse
// order of their creation.
RationalScope::RationalScope(Poller* poller) : previous_(current) {
  current = poller;
}
RationalScope::~RationalScope() {
  current = previous_;
}
Poller* RationalScope::poller() {
  return current;
}

void Check(Status s) {
  if (s != kOk) throw RationalFailure{s};
}

Rational::Rational(const TBigInt& num, const TBigInt& den) : num_(num), den_(den) {
  if (BigIsZero(den_)) throw RationalFailure{kDivisionByZero};
  Reduce();
}

// Moves the sign to the numerator, turns zero into +0/1, then divides out the gcd: 4/-6 becomes
// -4/6, then -2/3.
void Rational::Reduce() {
  if (den_.negative()) {
    den_.set_negative(false);
    num_.set_negative(!num_.negative());
  }
  if (BigIsZero(num_)) {
    num_.set_negative(false);
    BigFromInt(den_, 1);
    return;
  }
  if (BigIsUnit(den_)) return;
  TBigInt g, remainder;
  Check(BigGcd(RationalScope::poller(), num_, den_, g));
  if (BigIsUnit(g)) return;
  Check(BigDivMod(RationalScope::poller(), num_, g, num_, remainder));
  Check(BigDivMod(RationalScope::poller(), den_, g, den_, remainder));
}

Rational operator+(const Rational& a, const Rational& b) {
  Poller* p = RationalScope::poller();
  Rational r;
  // Whole operands need no gcd: r keeps the denominator 1 of its default constructor, and only the
  // sign of a zero sum needs clearing.
  if (a.IsWhole() && b.IsWhole()) {
    Check(BigAdd(r.num_, a.num_, b.num_));
    if (BigIsZero(r.num_)) r.num_.set_negative(false);
    return r;
  }
  TBigInt x, y;
  Check(BigMul(p, x, a.num_, b.den_));
  Check(BigMul(p, y, b.num_, a.den_));
  Check(BigAdd(r.num_, x, y));
  Check(BigMul(p, r.den_, a.den_, b.den_));
  r.Reduce();
  return r;
}

Rational Rational::operator-() const {
  Rational r = *this;
  // Zero is left alone so that it never carries a minus sign.
  if (!r.IsZero()) r.num_.set_negative(!r.num_.negative());
  return r;
}

Rational operator-(const Rational& a, const Rational& b) {
  return a + -b;
}

Rational operator*(const Rational& a, const Rational& b) {
  Poller* p = RationalScope::poller();
  Rational r;
  if (a.IsZero() || b.IsZero()) return r;
  Check(BigMul(p, r.num_, a.num_, b.num_));
  Check(BigMul(p, r.den_, a.den_, b.den_));
  r.Reduce();
  return r;
}

Rational operator/(const Rational& a, const Rational& b) {
  if (b.IsZero()) throw RationalFailure{kDivisionByZero};
  Poller* p = RationalScope::poller();
  Rational r;
  if (a.IsZero()) return r;
  Check(BigMul(p, r.num_, a.num_, b.den_));
  // A negative b makes this denominator negative until Reduce moves the sign up.
  Check(BigMul(p, r.den_, a.den_, b.num_));
  r.Reduce();
  return r;
}

// Comparing parts suffices because equal values have identical reduced forms; no product is
// formed.
bool operator==(const Rational& a, const Rational& b) {
  return a.Sign() == b.Sign() && BigCompareMag(a.num_, b.num_) == 0 &&
         BigCompareMag(a.den_, b.den_) == 0;
}

// The subtraction allocates and may poll, so a comparison can throw RationalFailure too.
int Compare(const Rational& a, const Rational& b) {
  return (a - b).Sign();
}

std::string Rational::Text() const {
  std::string text = BigToString(num_);
  if (!IsWhole()) text += "/" + BigToString(den_);
  return text;
}

Real Rational::ToReal() const {
  return ParseReal(BigToString(num_)) / ParseReal(BigToString(den_));
}

}  // namespace tabulo
