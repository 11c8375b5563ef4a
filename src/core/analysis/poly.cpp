/*
 * Evaluates, divides and differentiates polynomials, and finds common divisors by running Euclid's
 * algorithm on that division, whose remainders lose leading coefficients within a tolerance so
 * that rounding residues do not inflate their degree.
 */
#include "core/analysis/poly.h"

#include <cstddef>

namespace tabulo {

TCplx PolyEval(const Poly& p, TCplx z) {
  TCplx acc = p[0];
  for (size_t i = 1; i < p.size(); ++i) acc = CplxAdd(CplxMul(acc, z), p[i]);
  return acc;
}

bool PolyDivide(const Poly& n, const Poly& d, Poly& quotient, Poly& remainder) {
  if (CplxTaxi(d[0]) < ZeroTol) return false;
  const int a = PolyDegree(n), b = PolyDegree(d);
  Poly r = n;
  if (a < b) {
    quotient = Poly{CplxZero};
    remainder = std::move(r);
    return true;
  }
  Poly q(a - b + 1);
  for (int i = 0; i <= a - b; ++i) {
    CplxDiv(r[i], d[0], q[i]);  // cannot fail: d[0] passed the size test
    r[i] = CplxZero;
    for (int j = 1; j <= b; ++j) r[i + j] = CplxSub(r[i + j], CplxMul(q[i], d[j]));
  }
  // x^2 - 1 by x - 1 leaves only zeros, so k reaches a + 1 = 3 and the remainder is the single
  // coefficient 0.
  int k = a - b + 1;
  while (k <= a && !(CplxTaxi(r[k]) > ZeroTol)) ++k;
  remainder = k <= a ? Poly(r.begin() + k, r.end()) : Poly{CplxZero};
  quotient = std::move(q);
  return true;
}

void PolyGcd(const Poly& a, const Poly& b, Poly& g) {
  Poly x = a, y = b, r{CplxZero}, q;
  int counter = PolyDegree(a) + PolyDegree(b);
  for (;;) {
    PolyDivide(x, y, q, r);
    const bool last = counter < 0 || PolyDegree(r) < 1;
    // A vanishing remainder means y divided x, so y is the result; a larger constant stays and
    // means coprime.
    if (CplxTaxi(r[0]) < ReportTol) r = y;
    x = std::move(y);
    y = r;
    --counter;
    if (last) break;
  }
  const TCplx constant = r.back();
  // Scales to constant term 1, not leading 1; a root at 0 rules that out.
  if (constant.re * constant.re + constant.im * constant.im >= ZeroTol) {
    for (TCplx& c : r) CplxDiv(c, constant, c);
  }
  g = std::move(r);
}

void PolyDerive(Poly& p) {
  const int n = PolyDegree(p);
  if (n == 0) {
    p[0] = CplxZero;
    return;
  }
  // 3, 2, 5 becomes 6, 2, 5 before the last is dropped.
  for (int i = 0; i < n; ++i) {
    const Real k = Real(n - i);
    p[i] = TCplx{p[i].re * k, p[i].im * k};
  }
  p.pop_back();
}

}  // namespace tabulo
