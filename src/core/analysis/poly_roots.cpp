#include "core/analysis/poly_roots.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/random.h"

namespace tabulo {
namespace {

constexpr int kNewtonSteps = 100;
constexpr int kPolishSteps = 50;

TCplx Times(Real k, TCplx c) {
  return {c.re * k, c.im * k};
}

// One Newton step for q of degree m: the numerator sum (m - 1 - i) c_i z^(m - i) over q'(z),
// both by Horner's rule.
TCplx NewtonMap(ReportWindow& window, const Poly& q, TCplx z) {
  window.zValue = z;
  const int m = PolyDegree(q);
  TCplx num = Times(Real(m - 1), q[0]);
  TCplx den = Times(Real(m), q[0]);
  for (int i = 1; i <= m; ++i) {
    num = CplxAdd(CplxMul(num, z), Times(Real(m - 1 - i), q[i]));
    if (i < m) den = CplxAdd(CplxMul(den, z), Times(Real(m - i), q[i]));
  }
  TCplx next = CplxZero;
  if (!CplxDiv(num, den, next)) return CplxZero;
  return next;
}

Real Modulus(TCplx c) {
  const Real s = c.re * c.re + c.im * c.im;
  return s < SquareTol ? 0 : std::sqrt(s);
}

// The square-free part of p: p over gcd(p, p'), or p itself when the gcd is a constant or its
// leading coefficient is too small to divide by.
Poly SquareFree(const Poly& p) {
  Poly derivative = p, g, q, r;
  PolyDerive(derivative);
  PolyGcd(p, derivative, g);
  if (PolyDegree(g) <= 0 || !PolyDivide(p, g, q, r)) return p;
  return q;
}

}  // namespace

Real NewtonIterate(ReportWindow& window, const Poly& q, TCplx& z) {
  Real step = 1;
  for (int i = 0; i < kNewtonSteps && step > ReportTol; ++i) {
    const TCplx old = z;
    z = NewtonMap(window, q, z);
    step = CplxTaxiDist(z, old);
  }
  if (step < ReportTol) {
    for (int i = 0; i < kPolishSteps; ++i) z = NewtonMap(window, q, z);
  }
  return step;
}

bool AcceptRoot(ReportWindow& window, TCplx z, const Poly& q, std::vector<TCplx>& roots,
                size_t room) {
  if (roots.size() >= room) return false;
  window.zValue = z;
  if (CplxTaxi(PolyEval(q, z)) > window.rootTol) return false;
  for (const TCplx& r : roots) {
    if (CplxTaxiDist(z, r) < window.rootTol) return false;
  }
  roots.push_back(z);
  const Real im = z.im < 0 ? -z.im : z.im;
  if (im > ReportTol && roots.size() < room) roots.push_back(TCplx{z.re, -z.im});
  return true;
}

void RootMultiplicities(ReportWindow& window, const Poly& p, const std::vector<TCplx>& roots,
                        std::vector<int32_t>& multiplicities) {
  multiplicities.assign(roots.size(), 1);
  const int n = PolyDegree(p);
  int total = int(roots.size());
  Poly d = p;
  for (int k = 1; total < n && k <= n; ++k) {
    PolyDerive(d);
    for (size_t i = 0; i < roots.size() && total < n; ++i) {
      window.zValue = roots[i];
      if (CplxTaxi(PolyEval(d, roots[i])) < ReportTol) {
        ++multiplicities[i];
        ++total;
      }
    }
  }
}

int32_t PolyRoots(ReportWindow& window, const Poly& p, std::vector<TCplx>& roots,
                  std::vector<int32_t>& multiplicities) {
  const size_t room = size_t(PolyDegree(p));
  const Poly q = SquareFree(p);
  const size_t m = size_t(PolyDegree(q));
  // The starts fill a square that holds the roots of q. q is p over a gcd, so it is not monic
  // in general: its coefficients are measured against its leading one, or a repeated root of
  // small modulus would shrink the square until the other roots are out of reach.
  const Real lead = Modulus(q[0]);
  Real bound = ReportTol;
  for (const TCplx& c : q) bound = std::max(bound, lead > 0 ? Modulus(c) / lead : Modulus(c));
  roots.clear();
  for (int start = 0; start < kRootStarts; ++start) {
    const Real u1 = RandomBetween(0, 1), u2 = RandomBetween(0, 1);
    TCplx z{bound * (2 * u2 - 1), bound * (2 * u1 - 1)};
    if (NewtonIterate(window, q, z) < ReportTol) AcceptRoot(window, z, q, roots, room);
    if (roots.size() == m || roots.size() >= room) break;
    if (PollStop(window.poller, int64_t(kNewtonSteps + kPolishSteps) * int64_t(m + 1))) break;
  }
  RootMultiplicities(window, p, roots, multiplicities);
  return int32_t(roots.size());
}

}  // namespace tabulo
