#include "core/formula/real_kernels.h"

#include <array>

#include "core/formula/real_functions.h"

// Every kernel reads the arguments of k before it writes out[k] and never looks back, so out
// may be the storage of an argument.
namespace tabulo {
namespace {

// The node's own function on (a, 0) and (b, 0), as the evaluator calls it.
bool Apply(FmlaFunction f, Real a, Real b, Real& out) {
  static constexpr FmlaEnv kRealMode{};
  TCplx v = CplxZero;
  if (!f(kRealMode, {a, 0}, {b, 0}, v)) return false;
  out = v.re;
  return true;
}

int General(FmlaFunction f, RealArg l, RealArg r, Real* out, int n) {
  for (int k = 0; k < n; ++k) {
    if (!Apply(f, l[k], r[k], out[k])) return k;
  }
  return n;
}

int Add(FmlaFunction, RealArg l, RealArg r, Real* out, int n) {
  for (int k = 0; k < n; ++k) out[k] = l[k] + r[k];
  return n;
}

int Sub(FmlaFunction, RealArg l, RealArg r, Real* out, int n) {
  for (int k = 0; k < n; ++k) out[k] = l[k] - r[k];
  return n;
}

// Factors beyond ExpArgLimit take the function's slow way through the magnitude classes.
int Mul(FmlaFunction f, RealArg l, RealArg r, Real* out, int n) {
  for (int k = 0; k < n; ++k) {
    Real a = l[k], b = r[k];
    if (fmla::PlainRealProduct(fmla::RealSize(a), fmla::RealSize(b))) {
      out[k] = a * b;
    } else if (!Apply(f, a, b, out[k])) {
      return k;
    }
  }
  return n;
}

int Div(FmlaFunction, RealArg l, RealArg r, Real* out, int n) {
  for (int k = 0; k < n; ++k) {
    Real a = l[k], b = r[k];
    if (!fmla::RealQuotient(a, fmla::RealSize(a), b, fmla::RealSize(b), out[k])) return k;
  }
  return n;
}

template <bool (*F)(Real, Real&)>
int Unary(FmlaFunction, RealArg, RealArg r, Real* out, int n) {
  for (int k = 0; k < n; ++k) {
    if (!F(r[k], out[k])) return k;
  }
  return n;
}

std::array<RealKernel, 256> BuildTable() {
  std::array<RealKernel, 256> t{};
  // Real arguments give these functions real values in real mode, with im = +0.
  static constexpr FmlaCode kGeneral[] = {
      '^',      kwAbs,     kwArg,     kwSgn,     kwFrac,    kwInt,    kwFloor,  kwCeil,
      kwFact,   kwGamma,   kwChi,     kwMax,     kwMin,     kwPow,    kwRoot,   kwMod,
      kwGcd,    opAbs2,    opArg2,    kwLog,     kwSec,     kwCsc,    kwCot,    kwSinh,
      kwCosh,   kwTanh,    kwSech,    kwCoth,    kwCsch,    kwArcSin, kwArcCos, kwArcTan,
      kwArcCot, kwArgSinh, kwArgCosh, kwArgTanh, kwArgCoth,
  };
  for (FmlaCode c : kGeneral) t[c] = General;
  t['+'] = Add;
  t['-'] = Sub;
  t['*'] = Mul;
  t['/'] = Div;
  t[kwSin] = Unary<fmla::RealSin>;
  t[kwCos] = Unary<fmla::RealCos>;
  t[kwTan] = Unary<fmla::RealTan>;
  t[kwExp] = Unary<fmla::RealExp>;
  t[kwLn] = Unary<fmla::RealLn>;
  t[kwSqrt] = Unary<fmla::RealSqrt>;
  return t;
}

}  // namespace

RealKernel FindRealKernel(FmlaCode code) {
  static const std::array<RealKernel, 256> table = BuildTable();
  return code < 256 && FindFmlaFunction(code) ? table[code] : nullptr;
}

bool IsCostlyRealFunction(FmlaCode code) {
  switch (code) {
    case kwSin:
    case kwCos:
    case kwTan:
    case kwSec:
    case kwCsc:
    case kwCot:
    case kwSinh:
    case kwCosh:
    case kwTanh:
    case kwSech:
    case kwCoth:
    case kwCsch:
    case kwArcSin:
    case kwArcCos:
    case kwArcTan:
    case kwArcCot:
    case kwArgSinh:
    case kwArgCosh:
    case kwArgTanh:
    case kwArgCoth:
    case kwExp:
    case kwLn:
    case kwLog:
    case kwGamma:
    case kwFact:
      return true;
    default:
      return false;
  }
}

}  // namespace tabulo
