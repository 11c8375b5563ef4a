/*
 * Evaluates exponentials, logarithms, the square root and the circular and hyperbolic functions.
 * In real mode the circular and hyperbolic ones compute from the real part alone; in complex mode
 * they are put together from complex exponentials, and secant, cotangent and their relatives are
 * reciprocals in both. Small templates fit these functions to the table's signature, and the
 * registrar at the end enters them by code. A result counts only when the call returns true.
 */
#include <cmath>

#include "core/formula/functions_internal.h"
#include "core/formula/real_functions.h"

namespace tabulo::fmla {
namespace {

// A real-mode function of the real part; out is left alone when it fails.
bool RealInto(bool (*f)(Real, Real&), TCplx x, TCplx& out) {
  Real v;
  if (!f(x.re, v)) return false;
  out = {v, 0};
  return true;
}

// p = e^(i x) and q = 1/p, from which complex sine and cosine are made.
bool UnitPair(TCplx x, TCplx& p, TCplx& q) {
  return EvalExp(true, TimesI(x), p) && EvalDiv(true, CplxOne, p, q);
}

// p = e^x and q = 1/p for the hyperbolic functions.
bool ExpPair(TCplx x, TCplx& p, TCplx& q) {
  return EvalExp(true, x, p) && EvalDiv(true, CplxOne, p, q);
}

bool Reciprocal(bool complex, bool (*f)(bool, TCplx, TCplx&), TCplx x, TCplx& out) {
  TCplx v;
  return f(complex, x, v) && EvalDiv(complex, CplxOne, v, out);
}

// The unnamed TCplx is the left operand, which a one-argument function does not use; its argument
// arrives as the right one.
template <bool (*F)(bool, TCplx, TCplx&)>
bool Unary(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  return F(env.complex, x, out);
}

template <bool (*F)(bool, TCplx, TCplx&)>
bool ReciprocalOf(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  return Reciprocal(env.complex, F, x, out);
}

bool Exp(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  return EvalExp(env.complex, x, out);
}
bool Ln(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  return EvalLn(env.complex, x, out);
}
bool Log10(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  if (!EvalLn(env.complex, x, out)) return false;
  // Dividing both parts by ln 10 changes the base for complex logarithms too, since log z = ln z /
  // ln 10.
  static const Real ln10 = std::log(10.0L);
  out = {out.re / ln10, out.im / ln10};
  return true;
}
bool Sqrt(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  return EvalSqrt(env.complex, x, out);
}
bool Cis(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  if (std::fabs(x.im) < ZeroTol) {
    out = CplxCis(x.re);
    return true;
  }
  return EvalExp(env.complex, TimesI(x), out);
}

}  // namespace

bool Sin(bool complex, TCplx x, TCplx& out) {
  if (!complex) return RealInto(RealSin, x, out);
  TCplx p, q;
  if (!UnitPair(x, p, q)) return false;
  // sin x = (p - q) / 2i, and dividing by i is multiplying by -i. At x = pi/2, p = i and q = -i,
  // so the difference 2i becomes 2 and then 1.
  out = TimesMinusI(CplxSub(p, q));
  out = {out.re / 2, out.im / 2};
  return true;
}

bool Cos(bool complex, TCplx x, TCplx& out) {
  if (!complex) return RealInto(RealCos, x, out);
  TCplx p, q;
  if (!UnitPair(x, p, q)) return false;
  out = CplxAdd(p, q);
  out = {out.re / 2, out.im / 2};
  return true;
}

bool Tan(bool complex, TCplx x, TCplx& out) {
  if (!complex) return RealInto(RealTan, x, out);
  TCplx t;
  // tanh(ix) = i tan x, so multiplying by -i leaves the tangent.
  if (!Tanh(true, TimesI(x), t)) return false;
  out = TimesMinusI(t);
  return true;
}

bool Sinh(bool complex, TCplx x, TCplx& out) {
  if (!complex) {
    // The negated comparison makes a NaN argument fail as well as one that is too large.
    if (!(std::fabs(x.re) < ExpLimit)) return false;
    out = {std::sinh(x.re), 0};
    return true;
  }
  TCplx p, q;
  if (!ExpPair(x, p, q)) return false;
  out = CplxSub(p, q);
  out = {out.re / 2, out.im / 2};
  return true;
}

bool Cosh(bool complex, TCplx x, TCplx& out) {
  if (!complex) {
    if (!(std::fabs(x.re) < ExpLimit)) return false;
    out = {std::cosh(x.re), 0};
    return true;
  }
  TCplx p, q;
  if (!ExpPair(x, p, q)) return false;
  out = CplxAdd(p, q);
  out = {out.re / 2, out.im / 2};
  return true;
}

bool Tanh(bool complex, TCplx x, TCplx& out) {
  if (!complex) {
    if (std::fabs(x.re) < ExpLimit) {
      out = {std::tanh(x.re), 0};
    } else {
      // So far out tanh equals 1 or -1 to working precision, so large arguments succeed here where
      // Sinh and Cosh fail.
      out = {x.re > 0 ? Real(1) : Real(-1), 0};
    }
    return true;
  }
  TCplx w;
  // tanh x = (w - 1) / (w + 1) with w = e^(2x), which takes a single exponential; at a pole w is
  // -1 and the divisor vanishes.
  if (!EvalExp(true, {2 * x.re, 2 * x.im}, w)) return false;
  return EvalDiv(true, CplxSub(w, CplxOne), CplxAdd(w, CplxOne), out);
}

void AddElementaryFunctions(FmlaFunction* t) {
  t[kwExp] = Exp;
  t[kwLn] = Ln;
  t[kwLog] = Log10;
  t[kwSqrt] = Sqrt;
  t[kwCis] = Cis;
  t[kwSin] = Unary<Sin>;
  t[kwCos] = Unary<Cos>;
  t[kwTan] = Unary<Tan>;
  t[kwSec] = ReciprocalOf<Cos>;
  t[kwCsc] = ReciprocalOf<Sin>;
  t[kwCot] = ReciprocalOf<Tan>;
  t[kwSinh] = Unary<Sinh>;
  t[kwCosh] = Unary<Cosh>;
  t[kwTanh] = Unary<Tanh>;
  t[kwSech] = ReciprocalOf<Cosh>;
  t[kwCoth] = ReciprocalOf<Tanh>;
  t[kwCsch] = ReciprocalOf<Sinh>;
}

}  // namespace tabulo::fmla
