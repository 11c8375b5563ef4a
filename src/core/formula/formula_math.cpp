/*
 * Computes products, quotients, powers, exponentials, logarithms and roots for formula values,
 * with a flag choosing real or complex rules. EvalPow ties the pieces together: a whole exponent
 * goes to EvalPowInt, which repeats EvalMul after at most one EvalDiv, while other complex powers
 * chain EvalLn, EvalMul and EvalExp. Failure travels up as a false return, so a caller must test
 * it before using the output. The functions share no state, and real mode takes its results from
 * the real parts.
 */
#include "core/formula/formula_math.h"

#include <cmath>

#include "core/formula/real_functions.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

// Checks a result against the range and flushes what is too small to tell from zero.
bool InRange(TCplx& v) {
  Real s = CplxTaxi(v);
  if (s > ExpArgLimit) return false;
  if (s < ZeroTol) v = CplxZero;
  return true;
}

bool RealMul(TCplx a, TCplx b, TCplx& out) {
  // Both classes below 4 means both sizes at most ExpArgLimit: the common case, decided
  // without the classes.
  if (fmla::PlainRealProduct(CplxTaxi(a), CplxTaxi(b))) {
    out = {a.re * b.re, 0};
    return true;
  }
  int c = CplxSizeClass(a), d = CplxSizeClass(b);
  if ((c < 4 && d < 4) || (c == 3 && d == 4) || (c == 4 && d == 3)) {
    out = {a.re * b.re, 0};
    return true;
  }
  // From here the sizes are too uneven or too large for a direct product, so the sign is kept
  // apart and the magnitude is judged by its logarithm.
  Real s = (a.re > 0) == (b.re > 0) ? 1 : -1;
  if ((c == 2 && d == 4) || (c == 4 && d == 2)) {
    Real g = std::log(std::fabs(a.re)) + std::log(std::fabs(b.re));
    if (std::fabs(g) < 42) {
      out = {s * std::exp(g), 0};
      return true;
    }
  }
  out = {s * ExpArgLimit, 0};
  return false;
}

Real Modulus(TCplx z) {
  Real s = z.re * z.re + z.im * z.im;
  // Tiny moduli become exactly 0, which lets EvalRoot test for 0 before it takes a logarithm.
  return s < SquareTol ? 0 : std::sqrt(s);
}

}  // namespace

// The nearest integer in the current rounding mode: it can differ from RoundToInt only for a
// fraction of exactly one half, which fails the test either way, and it avoids the slow change
// of the x87 rounding mode in the inner loops.
bool IsFmlaInteger(TCplx z, int32_t& n) {
  // Written as a negated comparison so that NaN is rejected too; the bound keeps the rounded value
  // within int32_t.
  if (!(std::fabs(z.re) < 2147483647.0L)) return false;
  n = static_cast<int32_t>(std::lrint(z.re));
  return std::fabs(z.re - n) < 1e-9L && std::fabs(z.im) < 1e-9L;
}

bool IsNear(TCplx a, TCplx b) {
  return CplxTaxiDist(a, b) < ZeroTol;
}

bool EvalMul(bool complex, TCplx a, TCplx b, TCplx& out) {
  if (!complex) return RealMul(a, b, out);
  if (CplxTaxi(a) > ExpArgLimit || CplxTaxi(b) > ExpArgLimit) {  // class 4 or 5
    out = {ExpArgLimit, ExpArgLimit};
    return false;
  }
  out = CplxMul(a, b);
  return InRange(out);
}

bool EvalDiv(bool complex, TCplx a, TCplx b, TCplx& out) {
  if (!complex) {
    Real q = 1;
    bool ok = fmla::RealQuotient(a.re, CplxTaxi(a), b.re, CplxTaxi(b), q);
    out = {q, 0};
    return ok;
  }
  out = CplxOne;
  if (CplxTaxi(a) > ExpArgLimit || CplxTaxi(b) < ZeroTol) return false;
  Real q = b.re * b.re + b.im * b.im;
  Real r = q < ZeroTol ? 1 / ZeroTol : 1 / q;
  // Multiplies by the conjugate of b over its squared modulus: (1+2i)/(1+i) has q = 2 and gives
  // 1.5+0.5i.
  out = {(a.re * b.re + a.im * b.im) * r, (a.im * b.re - a.re * b.im) * r};
  return InRange(out);
}

bool EvalPowInt(bool complex, int32_t n, TCplx z, TCplx& out) {
  TCplx value = CplxOne;
  if (n < 0 && !EvalDiv(complex, CplxOne, z, z)) {
    out = z;
    return false;
  }
  // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
  int64_t k = n < 0 ? -int64_t(n) : n;
  while (k > 0) {
    if ((k & 1) && !EvalMul(complex, z, value, value)) break;
    k &= ~int64_t(1);
    // With the low bit cleared, k > 1 means a higher bit still needs the square. Skipping the
    // square after the last bit avoids a range failure in a value nobody uses. For n = 5, value
    // becomes z, z is squared twice, then value becomes z^5.
    if (k > 1 && !EvalMul(complex, z, z, z)) break;
    k >>= 1;
  }
  out = value;
  // Either break leaves k above 0, so k reaches 0 only when every multiplication succeeded.
  return k == 0;
}

bool EvalPow(bool complex, TCplx a, TCplx b, TCplx& out) {
  int32_t n;
  if (IsFmlaInteger(b, n)) return EvalPowInt(complex, n, a, out);
  out = CplxZero;
  if (complex) {
    TCplx l, p;
    if (!EvalLn(true, a, l) || !EvalMul(true, b, l, p)) return false;
    return EvalExp(true, p, out);
  }
  if (a.re < 0) return false;
  Real c = a.re < ZeroTol ? -ExpLimit : std::log(a.re);
  Real t = b.re * c;
  if (t < -ExpLimit) return true;
  if (!(t <= ExpLimit)) return false;
  out = {std::exp(t), 0};
  return true;
}

bool EvalExp(bool complex, TCplx z, TCplx& out) {
  out = CplxZero;
  if (complex) {
    if (CplxTaxi(z) > ExpArgLimit) return false;
    if (std::fabs(z.re) < ExpLimit) {
      Real m = std::exp(z.re);
      out = {m * std::cos(z.im), m * std::sin(z.im)};
      return true;
    }
    // Far to the left the result underflows to the 0 already stored and succeeds; far to the right
    // it overflows and fails.
    return z.re < 0;
  }
  Real v;
  bool ok = fmla::RealExp(z.re, v);
  out = {v, 0};
  return ok;
}

bool EvalLn(bool complex, TCplx z, TCplx& out) {
  out = CplxZero;
  if (complex) {
    Real s = z.re * z.re + z.im * z.im;
    if (!(s >= ZeroTol)) return false;
    // Half the logarithm of the squared modulus saves a square root: 3+4i gives ln(25)/2 = ln 5.
    out = {std::log(s) / 2, CplxArg(z)};
    return true;
  }
  if (std::fabs(z.im) > 0) return false;
  Real v;
  bool ok = fmla::RealLn(z.re, v);
  out = {v, 0};
  return ok;
}

bool EvalSqrt(bool complex, TCplx z, TCplx& out) {
  if (!complex) {
    Real v;
    bool ok = fmla::RealSqrt(z.re, v);
    out = {v, 0};
    return ok;
  }
  // Halves the angle and takes the root of the modulus, so -4 with angle pi becomes 2i.
  TCplx c = CplxCis(CplxArg(z) / 2);
  Real r = std::sqrt(Modulus(z));
  out = {r * c.re, r * c.im};
  return true;
}

bool EvalRoot(bool complex, int32_t n, TCplx z, TCplx& out) {
  out = z;
  if (n == 0) return false;
  if (complex) {
    Real m = Modulus(z);
    if (m == 0) {
      out = CplxZero;
      return n > 0;  // the root of 0 with a negative n would be infinite
    }
    TCplx c = CplxCis(CplxArg(z) / n);
    Real r = std::exp(std::log(m) / n);
    out = {r * c.re, r * c.im};
    return true;
  }
  if (n % 2 == 0 && z.re < 0) return false;
  Real b = std::fabs(z.re);
  Real sign = z.re < 0 ? -1 : 1;
  if (b < ZeroTol) {
    out = {n >= 0 ? 0 : sign * ExpArgLimit, 0};
    return n >= 1;
  }
  // The root is taken of the absolute value and the sign restored: n = 3 and -8 give -2.
  out = {sign * std::exp(std::log(b) / n), 0};
  return true;
}

}  // namespace tabulo
