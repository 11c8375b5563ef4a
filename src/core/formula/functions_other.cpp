/*
 * Supplies the infix operators and the remaining functions: parts and rounding of numbers,
 * factorial and gamma, random values, and the two-argument functions. All share one signature, in
 * which a one-argument function reads the right operand and ignores the left. Many of them look
 * only at real parts and return a zero imaginary part in either mode. The registrar at the end
 * enters them by code, and a false return means there is no value.
 */
#include <cmath>
#include <cstdlib>

#include "core/formula/functions_internal.h"
#include "core/formula/real_pair.h"
#include "core/numbers/random.h"
#include "core/numbers/real.h"

namespace tabulo::fmla {
namespace {

Real Sign(Real x) {
  return x > 0 ? 1 : x < 0 ? -1 : 0;
}

bool Add(const FmlaEnv&, TCplx l, TCplx r, TCplx& out) {
  out = CplxAdd(l, r);
  return true;
}
bool Sub(const FmlaEnv&, TCplx l, TCplx r, TCplx& out) {
  out = CplxSub(l, r);
  return true;
}
bool Mul(const FmlaEnv& env, TCplx l, TCplx r, TCplx& out) {
  return EvalMul(env.complex, l, r, out);
}
bool Div(const FmlaEnv& env, TCplx l, TCplx r, TCplx& out) {
  return EvalDiv(env.complex, l, r, out);
}
bool Pow(const FmlaEnv& env, TCplx l, TCplx r, TCplx& out) {
  return EvalPow(env.complex, l, r, out);
}

bool Abs(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  Real s = x.re * x.re + x.im * x.im;
  // Squares below SquareTol count as zero, so a tiny rounding residue gives exactly 0.
  out = {s < SquareTol ? 0 : std::sqrt(s), 0};
  return true;
}
bool Arg(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = {CplxArg(x), 0};
  return true;
}
bool Sgn(const FmlaEnv& env, TCplx, TCplx x, TCplx& out) {
  if (!env.complex) {
    // Zero counts as positive in this mode: SGN(0) is 1, while the helper Sign gives 0.
    out = {x.re >= 0 ? Real(1) : Real(-1), 0};
    return true;
  }
  out = x;
  return CplxNormalize(out);
}
bool Frac(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  Real a = std::fabs(x.re);
  // Works on the magnitude and puts the sign back, so -2.7 gives -0.7. Int cuts towards zero in
  // the same way and gives -2, where Floor gives -3.
  out = {Sign(x.re) * (a - std::floor(a)), 0};
  return true;
}
bool Int(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = {Sign(x.re) * std::floor(std::fabs(x.re)), 0};
  return true;
}
bool Floor(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = {std::floor(x.re), 0};
  return true;
}
bool Ceil(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = {std::ceil(x.re), 0};
  return true;
}
bool Re(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = {x.re, 0};
  return true;
}
bool Im(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = {x.im, 0};
  return true;
}
bool Conj(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = {x.re, -x.im};
  return true;
}
bool Fact(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = CplxZero;
  if (!(std::fabs(x.re) <= 32767)) return false;
  // x! = Gamma(x + 1), so FACT(3) is Gamma(4) = 6 and fractional arguments work too.
  return GammaReal(x.re + 1, out.re);
}
bool Gamma(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  out = CplxZero;
  return GammaReal(x.re, out.re);
}
bool Rand(const FmlaEnv&, TCplx, TCplx x, TCplx& out) {
  // Stretches a draw from 0..1 to the range -x..x: with x = 3, a draw of 0.25 gives -1.5. Simplify
  // leaves kwRand nodes unfolded, since folding would freeze one draw into the formula.
  out = {x.re * (2 * RandomBetween(0, 1) - 1), 0};
  return true;
}
// Has no meaning of its own; the argument still has to evaluate.
bool Chi(const FmlaEnv&, TCplx, TCplx, TCplx& out) {
  out = CplxZero;
  return true;
}

bool Max(const FmlaEnv&, TCplx a, TCplx b, TCplx& out) {
  // Only real parts are compared and returned, as complex numbers have no order.
  out = {a.re > b.re ? a.re : b.re, 0};
  return true;
}
bool Min(const FmlaEnv&, TCplx a, TCplx b, TCplx& out) {
  out = {a.re < b.re ? a.re : b.re, 0};
  return true;
}
// POW(n, z) is z^n: the exponent comes first.
bool PowInt(const FmlaEnv& env, TCplx a, TCplx b, TCplx& out) {
  int32_t n;
  if (!IsFmlaInteger(a, n)) return false;
  return EvalPowInt(env.complex, n, b, out);
}
bool Root(const FmlaEnv& env, TCplx a, TCplx b, TCplx& out) {
  int32_t n;
  if (!IsFmlaInteger(a, n)) return false;
  return EvalRoot(env.complex, n, b, out);
}
// x(x-1)...(x-k+1) / k! as the product of the factors (x - i) / (k - i), i = 0, 1, ..., carried
// to about 128 bits with its own exponent: the value is correctly rounded whatever k (so exact
// for whole arguments while representable), and fails as soon as a partial product passes
// ExpArgLimit.
bool Binom(const FmlaEnv& env, TCplx x, TCplx kz, TCplx& out) {
  int32_t k;
  out = CplxOne;
  if (!IsFmlaInteger(kz, k)) return false;
  ScaledProduct v(1);
  for (int32_t i = 0; i < k; ++i) {
    // k can be as large as a 32-bit integer allows, so the loop polls on each turn. The stopped
    // flag lets the caller tell an interruption from a value that does not exist.
    if (PollStop(env.poller)) {
      if (env.stopped) *env.stopped = true;
      return false;
    }
    // BINOM(5, 2) runs as 5/2 and then 4/1, giving 10. TwoSum also keeps the rounding error of x -
    // i, which a plain subtraction would lose for a fractional x.
    v.MulDiv(TwoSum(x.re, -Real(i)), Real(k - i));
    if (v.Above(ExpArgLimit)) return false;
    // A whole x from 0 to k - 1 meets the factor 0 at i = x: BINOM(2, 5) ends here on the third
    // turn.
    if (v.IsZero()) break;  // stays 0
  }
  out = {v.Value(), 0};
  return true;
}
bool Mod(const FmlaEnv&, TCplx a, TCplx b, TCplx& out) {
  out = CplxZero;
  Real m = std::fabs(b.re);
  // Refuses a zero or NaN divisor as well as one too small to divide by.
  if (!(m >= ExpOfNegLimit)) return false;
  // The floor makes the result follow the positive modulus whatever the signs: MOD(-7, 3) is -7 -
  // 3 * (-3) = 2, and MOD(-7, -3) is the same.
  out = {a.re - m * std::floor(a.re / m), 0};
  return true;
}
bool Gcd(const FmlaEnv&, TCplx a, TCplx b, TCplx& out) {
  out = CplxZero;
  // Keeps both values within 32-bit range before they are rounded; NaN fails here too.
  if (!(std::fabs(a.re) <= 2147483647.0L) || !(std::fabs(b.re) <= 2147483647.0L)) return false;
  if (std::fabs(a.re) < 0.5L || std::fabs(b.re) < 0.5L) return true;
  int64_t p = std::llabs(RoundToInt(a.re)), q = std::llabs(RoundToInt(b.re));
  // Euclid's algorithm. If p is the smaller, the first turn only swaps the two: 12 and 18 go to 18
  // and 12, then 12 and 6, then 6 and 0.
  while (q != 0) {
    int64_t r = p % q;
    p = q;
    q = r;
  }
  out = {Real(p), 0};
  return true;
}
bool Abs2(const FmlaEnv&, TCplx a, TCplx b, TCplx& out) {
  out = {std::sqrt(a.re * a.re + b.re * b.re), 0};
  return true;
}
// The angle of the point (a, b).
bool Arg2(const FmlaEnv&, TCplx a, TCplx b, TCplx& out) {
  out = {CplxArg({a.re, b.re}), 0};
  return true;
}

}  // namespace

// '^' takes any exponent, while kwPow needs a whole one as its left operand; RewritePower turns
// the first into the second and swaps the operands to suit.
void AddOtherFunctions(FmlaFunction* t) {
  t[uint8_t('+')] = Add;
  t[uint8_t('-')] = Sub;
  t[uint8_t('*')] = Mul;
  t[uint8_t('/')] = Div;
  t[uint8_t('^')] = Pow;
  t[kwAbs] = Abs;
  t[kwArg] = Arg;
  t[kwSgn] = Sgn;
  t[kwFrac] = Frac;
  t[kwInt] = Int;
  t[kwFloor] = Floor;
  t[kwCeil] = Ceil;
  t[kwRe] = Re;
  t[kwIm] = Im;
  t[kwConj] = Conj;
  t[kwFact] = Fact;
  t[kwGamma] = Gamma;
  t[kwRand] = Rand;
  t[kwChi] = Chi;
  t[kwMax] = Max;
  t[kwMin] = Min;
  t[kwPow] = PowInt;
  t[kwRoot] = Root;
  t[kwBinom] = Binom;
  t[kwMod] = Mod;
  t[kwGcd] = Gcd;
  t[opAbs2] = Abs2;
  t[opArg2] = Arg2;
}

}  // namespace tabulo::fmla
