#pragma once
#include "core/status.h"

// Real and complex scalars. Reals are long double: the 80-bit x87 extended format on x86-64.
// Every real of the program is computed in this precision; real mode uses TCplx with im = 0.
namespace tabulo {

using Real = long double;

struct TCplx {
  Real re = 0;
  Real im = 0;
  friend bool operator==(const TCplx&, const TCplx&) = default;
};

inline constexpr TCplx CplxZero{0, 0};
inline constexpr TCplx CplxOne{1, 0};
inline constexpr TCplx CplxI{0, 1};

inline constexpr Real ZeroTol = 1e-16L;    // general zero test for pivots, divisors, magnitudes
inline constexpr Real SquareTol = 1e-31L;  // squared magnitudes below it are 0 before a sqrt
inline constexpr Real ReportTol = 1e-13L;  // report and linear programming
inline constexpr Real ExpLimit = 5000;     // largest |exponent| handed to the real exponential
inline constexpr Real ExpArgLimit = 1739274941520501047.394681303611235L;          // e^42
inline constexpr Real ExpOfLimit = 2.967628384023667068966296805289470e2171L;      // e^5000
inline constexpr Real ExpOfNegLimit = 3.369694148308917514450032323813220e-2172L;  // e^-5000

inline constexpr Real kPi = 3.141592653589793238462643383279502884L;

inline TCplx CplxAdd(TCplx a, TCplx b) {
  return {a.re + b.re, a.im + b.im};
}
inline TCplx CplxSub(TCplx a, TCplx b) {
  return {a.re - b.re, a.im - b.im};
}
inline TCplx CplxMul(TCplx a, TCplx b) {
  return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}
inline Real CplxDot(TCplx a, TCplx b) {
  return a.re * b.re + a.im * b.im;
}
inline Real CplxCross(TCplx a, TCplx b) {
  return a.re * b.im - a.im * b.re;
}

// The size abs(re) + abs(im) that every pivot and zero test of the program uses.
inline Real CplxTaxi(TCplx z) {
  return (z.re < 0 ? -z.re : z.re) + (z.im < 0 ? -z.im : z.im);
}

// a / b into out; false (out untouched) when abs(b.re) + abs(b.im) < ZeroTol. A squared
// magnitude below ZeroTol uses the capped reciprocal 1e16. out may be a or b.
bool CplxDiv(TCplx a, TCplx b, TCplx& out);

// Euclidean distance; 0 when the squared distance is below SquareTol.
Real CplxDist(TCplx a, TCplx b);
// abs(a.re - b.re) + abs(a.im - b.im).
Real CplxTaxiDist(TCplx a, TCplx b);

// Angle in (-pi, pi]; +pi/2 when abs(re) < ZeroTol and im >= 0 (so also for 0).
Real CplxArg(TCplx z);
// cos t + i sin t.
TCplx CplxCis(Real t);
// e^z: kOk, or errRange when abs(re) + abs(im) > ExpArgLimit or re >= ExpLimit. Underflow
// (re <= -ExpLimit) gives 0 with kOk. out is CplxZero on errRange.
Status CplxExp(TCplx z, TCplx& out);
// Principal logarithm; false with out = 0 when re^2 + im^2 < ZeroTol.
bool CplxLog(TCplx z, TCplx& out);
// z^w = exp(w log z): kOk or errRange. A base whose log fails gives errRange and out = z.
Status CplxPow(TCplx z, TCplx w, TCplx& out);
// Scales z to magnitude 1; false (z unchanged) when abs(z) < ZeroTol.
bool CplxNormalize(TCplx& z);
// Class 1 to 5 of abs(re) + abs(im): below e^-5000, below ZeroTol, above e^5000, above
// ExpArgLimit, anything else (3), tested in that order.
int CplxSizeClass(TCplx z);

}  // namespace tabulo
