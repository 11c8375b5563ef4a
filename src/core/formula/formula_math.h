#pragma once
#include <cstdint>

#include "core/numbers/cplx.h"

// The arithmetic of the formula language, in real or complex mode (the complex flag). Unlike
// the plain scalar operations these guard every result against the range ExpArgLimit and
// report failure; a failed operation leaves out holding a value nobody uses. Inputs are taken
// by value, so out may be the same object as an input.
namespace tabulo {

// The integer test: abs(re) < 2147483647, within 1e-9 of RoundToInt(re), abs(im) < 1e-9.
bool IsFmlaInteger(TCplx z, int32_t& n);
// CplxTaxiDist(a, b) < ZeroTol.
bool IsNear(TCplx a, TCplx b);

// The product with magnitude classes: false when it leaves the range.
bool EvalMul(bool complex, TCplx a, TCplx b, TCplx& out);
// a / b; false for a divisor below ZeroTol, a dividend or quotient beyond ExpArgLimit.
bool EvalDiv(bool complex, TCplx a, TCplx b, TCplx& out);
// z^n by squaring; a negative n uses the reciprocal of z. n = 0 gives 1 for every z.
bool EvalPowInt(bool complex, int32_t n, TCplx z, TCplx& out);
// a^b: an integer b by EvalPowInt; else real mode needs a.re >= 0 (0^b is e^(-5000 b)),
// complex mode takes exp(b ln a).
bool EvalPow(bool complex, TCplx a, TCplx b, TCplx& out);
// e^z; underflow gives 0, overflow fails.
bool EvalExp(bool complex, TCplx z, TCplx& out);
// The principal logarithm; real mode fails for a non-real or non-positive argument.
bool EvalLn(bool complex, TCplx z, TCplx& out);
// The principal square root; real mode fails for a negative argument.
bool EvalSqrt(bool complex, TCplx z, TCplx& out);
// The n-th root. n = 0 fails; real mode: odd roots of negatives are negative, even ones fail.
// Complex mode: the principal root; the root of 0 with a negative n fails.
bool EvalRoot(bool complex, int32_t n, TCplx z, TCplx& out);
// Gamma of a real x to a few units in the last place, exact for whole x while the factorial is
// representable (up to 25!) and correctly rounded beyond; false within 0.001 of a pole
// (0, -1, -2, ...), above about 861 and below about -859.
bool GammaReal(Real x, Real& out);

// i z, -i z and i z written out: (a, b) becomes (-b, a), (b, -a).
inline TCplx TimesI(TCplx z) {
  return {-z.im, z.re};
}
inline TCplx TimesMinusI(TCplx z) {
  return {z.im, -z.re};
}

}  // namespace tabulo
