// Eigenvalues of 2 x 2 and 3 x 3 matrices for the geometry: the characteristic polynomial solved
// in closed form and polished by Newton's method, then made exact where the matrix is a small
// whole-number matrix over a divisor (its rational eigenvalues are then whole numbers over it).
#include <algorithm>
#include <cmath>

#include "core/analysis/geometry_internal.h"
#include "core/analysis/numeric_matrix.h"
#include "core/numbers/real.h"

namespace tabulo::geometry {
namespace {

// Whole-number matrices up to this size have characteristic polynomials whose values at the
// candidate eigenvalues are exact in the 64-bit significand.
constexpr Real kWholeLimit = 32768;
// Roots closer than this (relative) are one eigenvalue: a triple root computed in closed form
// lands about the cube root of the unit roundoff from the truth.
constexpr Real kClusterTol = 1e-5L;

// Monic characteristic polynomial in decreasing powers.
std::vector<Real> CharPoly(const Square& m) {
  const auto& a = m.a;
  Real trace = 0;
  for (int i = 0; i < m.n; ++i) trace += a[i][i];
  if (m.n == 2) return {1, -trace, a[0][0] * a[1][1] - a[0][1] * a[1][0]};
  Real minors = a[0][0] * a[1][1] - a[0][1] * a[1][0] + a[0][0] * a[2][2] - a[0][2] * a[2][0] +
                a[1][1] * a[2][2] - a[1][2] * a[2][1];
  Real det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
             a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
             a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  return {1, -trace, minors, -det};
}

Real Eval(const std::vector<Real>& p, Real x) {
  Real s = 0;
  for (Real c : p) s = s * x + c;
  return s;
}

std::vector<Real> Derivative(const std::vector<Real>& p) {
  std::vector<Real> d;
  int degree = int(p.size()) - 1;
  for (int k = 0; k < degree; ++k) d.push_back(p[size_t(k)] * Real(degree - k));
  return d;
}

// A few Newton steps, kept only while they make the value smaller.
Real Polish(const std::vector<Real>& p, Real x) {
  std::vector<Real> d = Derivative(p);
  for (int step = 0; step < 8; ++step) {
    Real slope = Eval(d, x);
    if (slope == 0) break;
    Real next = x - Eval(p, x) / slope;
    if (!(std::fabs(Eval(p, next)) < std::fabs(Eval(p, x)))) break;
    x = next;
  }
  return x;
}

// The real roots (with repeats) of a monic quadratic or cubic; a complex pair goes to s.
std::vector<Real> RealRoots(const std::vector<Real>& p, Spectrum& s) {
  auto pair = [&](Real re, Real im, std::vector<Real>& roots) {
    if (im <= kClusterTol * std::max(Real(1), std::fabs(re))) {
      roots.insert(roots.end(), {re, re});  // a double root that rounding pushed off the axis
    } else {
      s.complexPair = true;
      s.re = re;
      s.im = im;
    }
  };
  std::vector<Real> roots;
  if (p.size() == 3) {
    Real b = p[1], c = p[2], disc = b * b - 4 * c;
    if (disc < 0) {
      pair(-b / 2, std::sqrt(-disc) / 2, roots);
    } else {
      Real q = -(b + std::copysign(std::sqrt(disc), b)) / 2;
      roots.push_back(q);
      roots.push_back(q != 0 ? c / q : 0);
    }
    return roots;
  }
  Real a = p[1], b = p[2], c = p[3];
  Real q = (a * a - 3 * b) / 9, r = (2 * a * a * a - 9 * a * b + 27 * c) / 54;
  if (r * r < q * q * q) {
    Real theta = std::acos(r / std::sqrt(q * q * q));
    for (int k = 0; k < 3; ++k)
      roots.push_back(-2 * std::sqrt(q) * std::cos((theta + 2 * kPi * k) / 3) - a / 3);
  } else {
    Real big = -std::copysign(std::cbrt(std::fabs(r) + std::sqrt(r * r - q * q * q)), r);
    Real small = big == 0 ? 0 : q / big;
    roots.push_back(big + small - a / 3);
    pair(-(big + small) / 2 - a / 3, std::sqrt(Real(3)) / 2 * std::fabs(big - small), roots);
  }
  return roots;
}

// The whole-number matrix N = d A and its divisor d, when A is one.
bool WholeNumberForm(const TMatData& m, const Square& a, Square& whole, Real& divisor) {
  whole = a;
  divisor = 1;
  if (m.kind == mkInteger) {
    divisor = ParseReal(BigToString(m.denom()));
    for (int i = 0; i < a.n; ++i)
      for (int j = 0; j < a.n; ++j) whole.a[i][j] = ParseReal(BigToString(m.num(i, j)));
  }
  if (divisor > kWholeLimit) return false;
  for (int i = 0; i < a.n; ++i)
    for (int j = 0; j < a.n; ++j) {
      Real x = whole.a[i][j];
      if (std::fabs(x) > kWholeLimit || x != std::nearbyint(x)) return false;
    }
  return true;
}

}  // namespace

Spectrum Eigenvalues(const TMatData& m, const Square& a) {
  Spectrum s;
  std::vector<Real> p = CharPoly(a);
  std::vector<Real> roots = RealRoots(p, s);
  for (Real& x : roots) x = Polish(p, x);
  std::sort(roots.begin(), roots.end());
  Square whole;
  Real divisor;
  bool wholeForm = WholeNumberForm(m, a, whole, divisor);
  std::vector<Real> wholePoly = wholeForm ? CharPoly(whole) : std::vector<Real>();
  for (size_t k = 0; k < roots.size();) {
    // One cluster of nearly equal roots is one eigenvalue, their mean.
    size_t end = k + 1;
    Real sum = roots[k];
    while (end < roots.size() &&
           roots[end] - roots[k] <= kClusterTol * std::max(Real(1), std::fabs(roots[k])))
      sum += roots[end++];
    Eigenvalue e;
    e.value = sum / Real(end - k);
    Real candidate = std::nearbyint(e.value * divisor);
    if (wholeForm && Eval(wholePoly, candidate) == 0) {
      e.exact = true;
      e.value = candidate / divisor;
      e.integerMatrix = whole;
      e.integerValue = candidate;
    }
    k = end;
    if (!s.real.empty() && s.real.back().value == e.value) continue;
    s.real.push_back(e);
  }
  return s;
}

std::vector<GeoVector> Kernel(Square b, Real tol) {
  // The decompositions' kernel, on the small matrix as it stands.
  RealMatrix m(b.n, b.n);
  for (int i = 0; i < b.n; ++i)
    for (int j = 0; j < b.n; ++j) m.at(i, j) = b.a[i][j];
  RealMatrix k = CxKernel(m, tol);
  std::vector<GeoVector> basis(size_t(k.cols), GeoVector(size_t(b.n)));
  for (int32_t j = 0; j < k.cols; ++j)
    for (int32_t i = 0; i < k.rows; ++i) basis[size_t(j)][size_t(i)] = k.at(i, j);
  return basis;
}

GeoVector Presentable(GeoVector v) {
  Real largest = 0, smallest = 0;
  for (Real x : v) {
    Real ax = std::fabs(x);
    largest = std::max(largest, ax);
  }
  if (largest == 0) return v;
  for (Real& x : v) {
    x /= largest;
    if (std::fabs(x) < 1e-12L) x = 0;
    Real ax = std::fabs(x);
    if (ax > 0 && (smallest == 0 || ax < smallest)) smallest = ax;
  }
  for (int q = 1; q <= 12; ++q) {
    bool whole = true;
    for (Real x : v) {
      Real y = x / smallest * q;
      whole = whole && std::fabs(y - std::nearbyint(y)) <= 1e-9L * std::max(Real(1), std::fabs(y));
    }
    if (!whole) continue;
    for (Real& x : v) x = std::nearbyint(x / smallest * q);
    break;
  }
  for (Real x : v) {
    if (x == 0) continue;
    if (x < 0)
      for (Real& y : v) y = -y;
    break;
  }
  for (Real& x : v)
    if (x == 0) x = 0;  // no negative zeros in the text
  return v;
}

}  // namespace tabulo::geometry
