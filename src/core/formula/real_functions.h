#pragma once
#include <cmath>

#include "core/numbers/cplx.h"

// The real-mode meaning of the most used operators and functions, on plain reals. The TCplx
// functions of real mode are written with these, and the real-mode fill calls them directly,
// so both compute every value with the same operations. Each returns false where the formula
// fails; out then holds a value nobody uses.
namespace tabulo::fmla {

// Beyond it a circular function of a real has lost every digit of its argument.
inline constexpr Real kTrigLimit = 5e18L;

// The size abs(x) that the range checks read: CplxTaxi of (x, 0).
inline Real RealSize(Real x) {
  return x < 0 ? -x : x;
}

// Factors of these sizes multiply with no range check; larger ones need EvalMul's classes.
inline bool PlainRealProduct(Real sizeA, Real sizeB) {
  return sizeA <= ExpArgLimit && sizeB <= ExpArgLimit;
}

// a / b given the sizes of a and b: false for a divisor below ZeroTol, a dividend or quotient
// beyond ExpArgLimit; a quotient below ZeroTol becomes 0.
inline bool RealQuotient(Real a, Real sizeA, Real b, Real sizeB, Real& out) {
  if (sizeA > ExpArgLimit || sizeB < ZeroTol) return false;
  out = a / b;
  Real s = RealSize(out);
  if (s > ExpArgLimit) return false;
  if (s < ZeroTol) out = 0;
  return true;
}

inline bool RealSin(Real x, Real& out) {
  if (std::fabs(x) > kTrigLimit) return false;
  out = std::sin(x);
  return true;
}

inline bool RealCos(Real x, Real& out) {
  if (std::fabs(x) > kTrigLimit) return false;
  out = std::cos(x);
  return true;
}

inline bool RealTan(Real x, Real& out) {
  if (std::fabs(x) > kTrigLimit) return false;
  Real c = std::cos(x);
  if (std::fabs(c) < ZeroTol) return false;
  out = std::sin(x) / c;
  return true;
}

// e^x; underflow gives 0, overflow fails.
inline bool RealExp(Real x, Real& out) {
  out = 0;
  if (std::fabs(x) < ExpLimit) {
    out = std::exp(x);
    return true;
  }
  return !(x > 0);
}

// Fails for an argument below ZeroTol.
inline bool RealLn(Real x, Real& out) {
  out = 0;
  if (!(x >= ZeroTol)) return false;
  out = std::log(x);
  return true;
}

inline bool RealSqrt(Real x, Real& out) {
  out = 0;
  if (x < 0) return false;
  out = std::sqrt(x);
  return true;
}

}  // namespace tabulo::fmla
