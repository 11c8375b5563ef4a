#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/numbers/cplx.h"

// Reals carried as an unevaluated sum hi + lo of two Reals, about twice the precision (128 bits
// with the x87's 64-bit significand), for products of many factors whose result must come out
// correctly rounded (factorials, binomial coefficients). The error-free steps rely on
// round-to-nearest arithmetic in Real's own precision; nothing here may be compiled with
// reassociation.
namespace tabulo::fmla {

struct RealPair {
  Real hi = 0;
  Real lo = 0;
};

// a + b exactly, for any a and b.
inline RealPair TwoSum(Real a, Real b) {
  Real s = a + b;
  Real bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when abs(a) >= abs(b) (or a is 0).
inline RealPair FastTwoSum(Real a, Real b) {
  Real s = a + b;
  return {s, b - (s - a)};
}

// a * b exactly (Dekker's product: each factor split into two halves of 32 bits).
inline RealPair TwoProduct(Real a, Real b) {
  // 2^ceil(p/2) + 1 for a significand of p bits: 2^32 + 1 for the x87's 64.
  constexpr Real kSplitter = Real(uint64_t(1) << ((std::numeric_limits<Real>::digits + 1) / 2)) + 1;
  Real p = a * b;
  Real ta = kSplitter * a, tb = kSplitter * b;
  Real ah = ta - (ta - a), al = a - ah;
  Real bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// x * y to about 128 bits.
inline RealPair PairProduct(RealPair x, RealPair y) {
  RealPair p = TwoProduct(x.hi, y.hi);
  return FastTwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

// x / d to about 128 bits, for a non-zero d.
inline RealPair PairQuotient(RealPair x, Real d) {
  Real q = x.hi / d;
  RealPair p = TwoProduct(q, d);
  Real r = ((x.hi - p.hi) - p.lo) + x.lo;
  return FastTwoSum(q, r / d);
}

// A running product hi + lo times 2^scale: the scale takes what would underflow, so that a long
// product of small factors keeps all its digits. The value is hi rounded once at the end.
class ScaledProduct {
 public:
  explicit ScaledProduct(Real start) : v_{start, 0} {}

  // Multiplies by the factor f and divides by d (non-zero).
  void MulDiv(RealPair f, Real d) {
    RealPair next = PairQuotient(PairProduct(v_, f), d);
    // The splitting overflows near the top of the range: there the plain product decides.
    v_ = std::isfinite(next.hi) ? next : RealPair{v_.hi * f.hi / d, 0};
    Real size = std::fabs(v_.hi);
    if (size != 0 && size < kSmall) Rescale(8000);
    if (scale_ < 0 && size > kLarge) Rescale(-8000);
  }
  bool IsZero() const { return v_.hi == 0; }
  // True when the value is a positive number above limit (a limit of at least 1: a value kept
  // with a negative scale is below 1).
  bool Above(Real limit) const { return scale_ >= 0 && v_.hi > limit; }
  Real Value() const { return scale_ == 0 ? v_.hi : std::ldexp(v_.hi, scale_); }

 private:
  static constexpr Real kSmall = 0x1p-8000L;
  static constexpr Real kLarge = 0x1p8000L;
  void Rescale(int e) {
    v_.hi = std::ldexp(v_.hi, e);
    v_.lo = std::ldexp(v_.lo, e);
    scale_ -= e;
  }

  RealPair v_;
  long scale_ = 0;
};

}  // namespace tabulo::fmla
