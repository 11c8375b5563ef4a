/*
 * Works out what a 2 x 2 or 3 x 3 real matrix does to the plane or space. AnalyseGeometry copies
 * the entries into a small square, gets the rank from the kernel, then the determinant and, for a
 * singular matrix, the image. Multiples of the identity stop there. Otherwise each distinct real
 * eigenvalue adds a line or a plane, and in space a complex pair or pairs of lines add further
 * planes. The lines must be complete before planes are built from them, and PathMatrix later reads
 * the columns stored here.
 */
#include "core/analysis/geometry.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/geometry_internal.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

using geometry::Kernel;
using geometry::Square;

// Unit roundoff of the 80-bit format; rank and zero decisions are relative to the entries.
constexpr Real kEps = 5.42101086242752217004e-20L;

Real MaxAbs(const Square& m) {
  Real s = 0;
  for (int i = 0; i < m.n; ++i)
    for (int j = 0; j < m.n; ++j) s = std::max(s, std::fabs(m.a[i][j]));
  return s;
}

// Cofactor expansion along the first row; a size other than 2 is taken as 3.
Real Det(const Square& m) {
  const auto& a = m.a;
  if (m.n == 2) return a[0][0] * a[1][1] - a[0][1] * a[1][0];
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
         a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

Square Shifted(const Square& m, Real lambda) {
  Square b = m;
  for (int i = 0; i < m.n; ++i) b.a[i][i] -= lambda;
  return b;
}

GeoVector Column(const Square& m, int j) {
  GeoVector c(size_t(m.n));
  for (int i = 0; i < m.n; ++i) c[size_t(i)] = m.a[i][j];
  return c;
}

GeoVector Cross(const GeoVector& u, const GeoVector& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

Real Norm(const GeoVector& v) {
  Real s = 0;
  for (Real x : v) s += x * x;
  return std::sqrt(s);
}

// A multiple of the identity within the relative tolerance.
bool IsScalar(const Square& m, Real tol) {
  // The zero matrix passes too, as the multiple by 0.
  for (int i = 0; i < m.n; ++i)
    for (int j = 0; j < m.n; ++j)
      if (std::fabs(m.a[i][j] - (i == j ? m.a[0][0] : 0)) > tol) return false;
  return true;
}

// The image of a singular matrix: its column space.
void DescribeImage(const Square& m, MatrixGeometry& out) {
  if (out.rank == 0) return;
  // At rank 1 the columns are all multiples of one direction, and the longest suffers least from
  // rounding. For rows (1, 2) and (2, 4) the second column (2, 4) wins and is presented as (1, 2).
  int best = 0;
  for (int j = 1; j < m.n; ++j)
    if (Norm(Column(m, j)) > Norm(Column(m, best))) best = j;
  if (out.rank == 1) {
    out.imageDirection = geometry::Presentable(Column(m, best));
    return;
  }
  // Rank 2 in space: the normal of the plane of the two columns that span most.
  GeoVector normal;
  // Parallel columns have a cross product near zero, so the longest product comes from the most
  // independent pair.
  for (int j = 0; j < 3; ++j)
    for (int k = j + 1; k < 3; ++k) {
      GeoVector c = Cross(Column(m, j), Column(m, k));
      if (normal.empty() || Norm(c) > Norm(normal)) normal = c;
    }
  out.imageNormal = geometry::Presentable(normal);
}

void AddEigenspace(const Square& m, const geometry::Eigenvalue& e, MatrixGeometry& out) {
  // An eigenvalue found exactly is taken on the whole-number matrix, where the shift is exact.
  const Square& base = e.exact ? e.integerMatrix : m;
  // N = d A has the eigenvectors of A, with eigenvalues d times as large. For diag(1/2, 1/3), N is
  // diag(3, 2) with d = 6, so eigenvalue 1/2 is shifted as 3.
  Square b = Shifted(base, e.exact ? e.integerValue : e.value);
  // Including the unshifted matrix keeps the tolerance from shrinking when the shift cancels
  // nearly everything.
  Real scale = std::max(MaxAbs(b), MaxAbs(base));
  Real tol = e.exact ? 64 * kEps * scale * m.n : 1e-9L * std::max(scale, Real(1));
  std::vector<GeoVector> basis = Kernel(b, tol);
  // A repeated eigenvalue may still have only one line: the shear with rows (1, 1) and (0, 1)
  // gives just (1, 0).
  if (basis.size() == 1) {
    out.lines.push_back({geometry::Presentable(basis[0]), e.value});
  } else if (basis.size() == 2 && m.n == 3) {
    InvariantPlane p;
    p.normal = geometry::Presentable(Cross(basis[0], basis[1]));
    p.everyDirection = true;
    p.eigenvalue = e.value;
    out.planes.push_back(p);
  }
}

// The plane of a pair of complex eigenvalues: the kernel of A^2 - 2 re A + |mu|^2 I.
void AddRotationPlane(const Square& m, Real re, Real im, MatrixGeometry& out) {
  // The real eigenvector stays out of this kernel, since (lambda - re)^2 + im^2 > 0. A quarter
  // turn about z has re = 0, im = 1, so q = diag(0, 0, 2) and the normal is (0, 0, 1).
  Square q{3, {}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Real s = 0;
      for (int k = 0; k < 3; ++k) s += m.a[i][k] * m.a[k][j];
      q.a[i][j] = s - 2 * re * m.a[i][j] + (i == j ? re * re + im * im : 0);
    }
  std::vector<GeoVector> basis = Kernel(q, 1e-9L * std::max(MaxAbs(q), Real(1)));
  if (basis.size() != 2) return;
  InvariantPlane p;
  p.normal = geometry::Presentable(Cross(basis[0], basis[1]));
  p.rotation = true;
  p.re = re;
  p.im = im;
  out.planes.push_back(p);
}

// Planes spanned by two invariant lines of different eigenvalues.
void AddPlanesOfLines(MatrixGeometry& out) {
  // Each eigenvalue adds at most one line, so any two differ in eigenvalue and are not parallel.
  size_t lines = out.lines.size();
  for (size_t i = 0; i < lines; ++i)
    for (size_t j = i + 1; j < lines; ++j) {
      InvariantPlane p;
      p.normal = geometry::Presentable(Cross(out.lines[i].direction, out.lines[j].direction));
      out.planes.push_back(p);
    }
}

}  // namespace

std::vector<Real> RealEntries(const TMatData& m) {
  std::vector<Real> a(size_t(m.count()));
  if (m.kind == mkInteger) {
    // The big integers reach Real through their decimal text.
    Real d = ParseReal(BigToString(m.denom()));
    for (size_t k = 0; k < a.size(); ++k) a[k] = ParseReal(BigToString(m.integers[k])) / d;
  } else {
    for (size_t k = 0; k < a.size(); ++k) a[k] = m.entries[k].re;
  }
  return a;
}

std::vector<Real> PathMatrix(const MatrixGeometry& g, Real t) {
  std::vector<Real> a(size_t(g.n * g.n));
  for (int i = 0; i < g.n; ++i)
    for (int j = 0; j < g.n; ++j)
      a[size_t(i * g.n + j)] = (i == j ? 1 - t : 0) + t * g.columns[size_t(j)][size_t(i)];
  return a;
}

Status AnalyseGeometry(const TMatData& m, MatrixGeometry& out) {
  // Reset first, so a refused matrix leaves an empty result with n = 0.
  out = MatrixGeometry();
  if (m.kind == mkComplex || m.rows != m.cols || m.rows < 2 || m.rows > 3) return kNotAMatrix;
  Square a{m.rows, {}};
  std::vector<Real> entries = RealEntries(m);
  for (int i = 0; i < a.n; ++i)
    for (int j = 0; j < a.n; ++j) a.a[i][j] = entries[size_t(i * a.n + j)];
  out.n = a.n;
  for (int j = 0; j < a.n; ++j) out.columns.push_back(Column(a, j));
  Real scale = MaxAbs(a);
  Real tol = 64 * kEps * scale * a.n;
  out.rank = a.n - int(Kernel(a, tol).size());
  // Forced to 0 so that a rounding residue cannot contradict the rank.
  out.det = out.rank < a.n ? 0 : Det(a);
  if (out.rank < a.n) DescribeImage(a, out);
  if (IsScalar(a, tol)) {
    out.everyDirection = true;
    out.scalar = a.a[0][0];
    return kOk;
  }
  geometry::Spectrum spectrum = geometry::Eigenvalues(m, a);
  for (const geometry::Eigenvalue& e : spectrum.real) AddEigenspace(a, e, out);
  if (a.n == 3) {
    // Read before the rotation plane is added, so it tells of eigenspaces only. diag(1, 2, 3) has
    // none, and its three lines give three planes.
    bool eigenspacePlane = !out.planes.empty();
    if (spectrum.complexPair) AddRotationPlane(a, spectrum.re, spectrum.im, out);
    if (!eigenspacePlane) AddPlanesOfLines(out);
  }
  return kOk;
}

}  // namespace tabulo
