/*
 * Complex arithmetic on long double pairs, with fixed tolerances deciding what counts as zero or
 * out of range. Powers run through the logarithm and then the exponential, so they inherit the
 * limits of both.
 */
#include "core/numbers/cplx.h"

#include <cmath>

namespace tabulo {

bool CplxDiv(TCplx a, TCplx b, TCplx& out) {
  if (CplxTaxi(b) < ZeroTol) return false;
  Real q = b.re * b.re + b.im * b.im;
  // Divisors between about 1e-16 and 1e-8 in size pass the test above but square below it;
  // they divide with the capped reciprocal rather than overflow.
  Real r = q < ZeroTol ? 1 / ZeroTol : 1 / q;
  // Multiplies a by the conjugate of b, then scales. Both are copies, so writing out cannot
  // disturb them.
  out = {(a.re * b.re + a.im * b.im) * r, (a.im * b.re - a.re * b.im) * r};
  return true;
}

Real CplxDist(TCplx a, TCplx b) {
  Real dx = a.re - b.re, dy = a.im - b.im;
  Real s = dx * dx + dy * dy;
  return s < SquareTol ? 0 : std::sqrt(s);
}

Real CplxTaxiDist(TCplx a, TCplx b) {
  return std::fabs(a.re - b.re) + std::fabs(a.im - b.im);
}

Real CplxArg(TCplx z) {
  if (std::fabs(z.re) < ZeroTol) return z.im >= 0 ? kPi / 2 : -kPi / 2;
  Real t = std::atan(z.im / z.re);
  // atan covers only the right half plane; for -1 - i it gives pi/4, and subtracting pi yields
  // -3pi/4.
  if (z.re < 0) t += z.im >= 0 ? kPi : -kPi;
  return t;
}

TCplx CplxCis(Real t) {
  return {std::cos(t), std::sin(t)};
}

Status CplxExp(TCplx z, TCplx& out) {
  out = CplxZero;
  // Tested before the underflow case, so a hugely negative re is a range error too, not zero.
  if (CplxTaxi(z) > ExpArgLimit) return errRange;
  if (std::fabs(z.re) < ExpLimit) {
    Real m = std::exp(z.re);
    out = {m * std::cos(z.im), m * std::sin(z.im)};
    return kOk;
  }
  if (z.re < 0) return kOk;  // underflow is zero, not an error
  return errRange;
}

bool CplxLog(TCplx z, TCplx& out) {
  Real s = z.re * z.re + z.im * z.im;
  if (s < ZeroTol) {
    out = CplxZero;
    return false;
  }
  // Halving the log of the squared size saves the square root.
  out = {std::log(s) / 2, CplxArg(z)};
  return true;
}

Status CplxPow(TCplx z, TCplx w, TCplx& out) {
  TCplx base = z;
  out = base;
  TCplx l;
  if (!CplxLog(base, l)) return errRange;
  return CplxExp(CplxMul(w, l), out);
}

bool CplxNormalize(TCplx& z) {
  Real s = z.re * z.re + z.im * z.im;
  // Sizes below about 3.2e-16 become 0 here and are refused next.
  Real m = s < SquareTol ? 0 : std::sqrt(s);
  if (m < ZeroTol) return false;
  Real r = 1 / m;
  z.re *= r;
  z.im *= r;
  return true;
}

int CplxSizeClass(TCplx z) {
  // The ranges nest, so the more extreme limit must be tested first on each side.
  Real s = CplxTaxi(z);
  if (s < ExpOfNegLimit) return 1;
  if (s < ZeroTol) return 2;
  if (s > ExpOfLimit) return 5;
  if (s > ExpArgLimit) return 4;
  return 3;
}

}  // namespace tabulo
