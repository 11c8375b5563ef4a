#include "core/analysis/poly_picture.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tabulo {
namespace {

// The stretch of the real axis: the real roots with a quarter of their spread on each side;
// one distinct real root gets a stretch of its own size (at least 1) on each side, and without
// real roots the stretch covers the roots' reach around the centre of their real parts.
void PlanAxis(PolyPicture& g) {
  const std::vector<TCplx>& roots = g.poly.roots;
  if (!g.realRoots.empty()) {
    Real a = g.realRoots.front(), b = g.realRoots.back();
    Real pad = a < b ? (b - a) / 4 : std::max(Real(1), std::fabs(a) / 4);
    g.left = a - pad;
    g.right = b + pad;
  } else if (!roots.empty()) {
    Real centre = 0, reach = 0;
    for (const TCplx& z : roots) centre += z.re;
    centre /= Real(roots.size());
    for (const TCplx& z : roots) reach = std::max(reach, std::hypot(z.re - centre, z.im));
    if (reach == 0) reach = 1;
    g.left = centre - 1.5L * reach;
    g.right = centre + 1.5L * reach;
  } else {
    g.left = -1;
    g.right = 1;
  }
}

// The values shown: those of the samples between the real roots and halfway into the margins,
// so that the curve's turns between the roots fill the height and its climb outside them is
// cut; zero is always inside, with a tenth of the height to spare above and below.
void PlanValues(PolyPicture& g) {
  bool spread = g.realRoots.size() > 1;
  Real inner = spread ? (g.realRoots.back() - g.realRoots.front()) / 8 : 0;
  Real from = spread ? g.realRoots.front() - inner : g.left;
  Real to = spread ? g.realRoots.back() + inner : g.right;
  Real low = 0, high = 0;
  for (size_t k = 0; k < g.xs.size(); ++k) {
    if (g.xs[k] < from || g.xs[k] > to || !std::isfinite(g.values[k])) continue;
    low = std::min(low, g.values[k]);
    high = std::max(high, g.values[k]);
  }
  Real height = high > low ? high - low : 1;
  g.low = low - height / 10;
  g.high = high + height / 10;
}

void PlanPlane(PolyPicture& g) {
  const std::vector<TCplx>& roots = g.poly.roots;
  if (roots.empty()) return;
  Real reMin = roots.front().re, reMax = reMin, imMax = 0;
  for (const TCplx& z : roots) {
    reMin = std::min(reMin, z.re);
    reMax = std::max(reMax, z.re);
    imMax = std::max(imMax, std::fabs(z.im));
  }
  Real centre = (reMin + reMax) / 2;
  Real half = 1.25L * std::max((reMax - reMin) / 2, imMax);
  if (half == 0) half = std::max(Real(1), std::fabs(centre) / 4);
  g.reLow = centre - half;
  g.reHigh = centre + half;
  g.imLow = -half;
  g.imHigh = half;
}

}  // namespace

Real PolyValueAt(const Poly& p, Real x) {
  Real value = 0;
  for (const TCplx& c : p) value = value * x + c.re;
  return value;
}

void PlanPolyPicture(PolyPicture& g) {
  g.realRoots.clear();
  g.realMultiplicities.clear();
  // Real coefficients give real roots with a zero imaginary part, sorted by real part.
  for (size_t k = 0; k < g.poly.roots.size(); ++k)
    if (g.poly.roots[k].im == 0) {
      g.realRoots.push_back(g.poly.roots[k].re);
      g.realMultiplicities.push_back(g.poly.multiplicities[k]);
    }
  PlanAxis(g);
  g.xs.resize(kPictureSteps + 1);
  g.values.resize(kPictureSteps + 1);
  for (int k = 0; k <= kPictureSteps; ++k) {
    g.xs[size_t(k)] = g.left + (g.right - g.left) * k / kPictureSteps;
    g.values[size_t(k)] = PolyValueAt(g.poly.coefficients, g.xs[size_t(k)]);
  }
  PlanValues(g);
  PlanPlane(g);
}

Status ComputePolyPicture(const TMatData& m, Poller* poller, PolyPicture& out) {
  try {
    Status s = ComputeReportPolynomial(m, poller, out.poly);
    if (s != kOk) return s;
    if (!out.poly.rootsDone) return kStopped;
    PlanPolyPicture(out);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
