/*
 * Evaluates the inverse circular and hyperbolic functions. Real mode calls the standard library,
 * after a domain test where the function has a limited domain. Complex mode writes the circular
 * inverses as logarithms, and the hyperbolic ones call those and turn the result by i or -i.
 * ArcCot rests on ArcTan, so it fails where that does.
 */
#include <cmath>

#include "core/formula/formula_tokens.h"
#include "core/formula/functions_internal.h"

namespace tabulo::fmla {
namespace {

bool IsReal(TCplx x) {
  return !(std::fabs(x.im) > 0);
}

template <bool (*F)(bool, TCplx, TCplx&)>
bool Unary(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  return F(env.complex, x, out);
}

bool ArgSinh(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  if (env.complex) {
    TCplx v;
    if (!ArcSin(true, TimesI(x), v)) return false;
    out = TimesMinusI(v);
    return true;
  }
  if (!IsReal(x)) return false;
  out = {std::asinh(x.re), 0};
  return true;
}

bool ArgCosh(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  if (env.complex) {
    TCplx v;
    if (!ArcCos(true, x, v)) return false;
    out = TimesMinusI(v);
    return true;
  }
  if (x.re < 1 || !IsReal(x)) return false;
  out = {std::acosh(x.re), 0};
  return true;
}

bool ArgTanh(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  if (env.complex) {
    TCplx v;
    if (!ArcTan(true, TimesI(x), v)) return false;
    out = TimesMinusI(v);
    return true;
  }
  // artanh is infinite at 1 and -1, so arguments closer to them than ZeroTol are refused along
  // with larger ones.
  if (!(std::fabs(x.re) + ZeroTol <= 1) || !IsReal(x)) return false;
  out = {std::atanh(x.re), 0};
  return true;
}

bool ArgCoth(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  if (env.complex) {
    TCplx v;
    if (!ArcCot(true, TimesI(x), v)) return false;
    out = TimesI(v);
    return true;
  }
  if (!(std::fabs(x.re) >= 1 + ZeroTol) || !IsReal(x)) return false;
  // arcoth x = artanh(1/x): x = 2 gives artanh 0.5, about 0.549. The test above keeps 1/x strictly
  // between -1 and 1.
  out = {std::atanh(1 / x.re), 0};
  return true;
}

}  // namespace

bool ArcSin(bool complex, TCplx x, TCplx& out) {
  if (!complex) {
    if (!IsReal(x) || !(std::fabs(x.re) <= 1)) return false;
    out = {std::asin(x.re), 0};
    return true;
  }
  TCplx sq, root, l;
  if (!EvalMul(true, x, x, sq) || !EvalSqrt(true, CplxSub(CplxOne, sq), root)) return false;
  // arcsin x = -i ln(ix + sqrt(1 - x^2)). At x = 1 the root is 0 and ln i = i pi/2, which gives
  // pi/2.
  if (!EvalLn(true, CplxAdd(TimesI(x), root), l)) return false;
  out = TimesMinusI(l);
  return true;
}

bool ArcCos(bool complex, TCplx x, TCplx& out) {
  if (!complex) {
    if (!IsReal(x) || !(std::fabs(x.re) <= 1)) return false;
    out = {std::acos(x.re), 0};
    return true;
  }
  TCplx sq, root, l;
  if (!EvalMul(true, x, x, sq) || !EvalSqrt(true, CplxSub(sq, CplxOne), root)) return false;
  if (!EvalLn(true, CplxAdd(x, root), l)) return false;
  out = TimesMinusI(l);
  return true;
}

bool ArcTan(bool complex, TCplx x, TCplx& out) {
  if (!complex) {
    out = {std::atan(x.re), 0};
    return true;
  }
  TCplx ix = TimesI(x), q, l;
  // arctan x = -i/2 ln((1 + ix) / (1 - ix)). At x = 1 the quotient is i, its logarithm i pi/2, and
  // the result pi/4. At x = -i the divisor is zero, at x = i the quotient.
  if (!EvalDiv(true, CplxAdd(CplxOne, ix), CplxSub(CplxOne, ix), q) || !EvalLn(true, q, l))
    return false;
  out = TimesMinusI(l);
  out = {out.re / 2, out.im / 2};
  return true;
}

// Measured from pi rounded to double precision, as the named constant PI is.
bool ArcCot(bool complex, TCplx x, TCplx& out) {
  const Real halfPi = FmlaPi() / 2;
  if (!complex) {
    // Subtracting from pi/2 keeps the result between 0 and pi with no jump at 0: x = -1 gives 3
    // pi/4, where atan(1/x) would give -pi/4.
    out = {halfPi - std::atan(x.re), 0};
    return true;
  }
  TCplx t;
  if (!ArcTan(true, x, t)) return false;
  out = {halfPi - t.re, -t.im};
  return true;
}

void AddInverseFunctions(FmlaFunction* t) {
  t[kwArcSin] = Unary<ArcSin>;
  t[kwArcCos] = Unary<ArcCos>;
  t[kwArcTan] = Unary<ArcTan>;
  t[kwArcCot] = Unary<ArcCot>;
  t[kwArgSinh] = ArgSinh;
  t[kwArgCosh] = ArgCosh;
  t[kwArgTanh] = ArgTanh;
  t[kwArgCoth] = ArgCoth;
}

}  // namespace tabulo::fmla
