/*
 * Computes eigenvalues with bases of their eigenspaces, and from them a diagonalisation.
 * Eigenvectors branches on the matrix kind: integer matrices go through an exact characteristic
 * polynomial and a rational kernel, real and complex ones through approximate roots and a kernel
 * with a tolerance. Each path appends the basis columns in the order of out.values, as many per
 * value as its geometric multiplicity. Diagonalize depends on that order: it repeats each
 * eigenvalue that many times along D, so that entry k of the diagonal belongs to column k of P,
 * and then checks A P = P D.
 */
#include "core/analysis/eigen.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

#include "core/analysis/charpoly.h"
#include "core/analysis/charpoly_exact.h"
#include "core/analysis/numeric_matrix.h"
#include "core/analysis/poly_roots.h"
#include "core/analysis/rational_matrix.h"
#include "core/analysis/report_poly.h"

namespace tabulo {
namespace {

// z as a number of the mode's matrices (real mode: its real part).
template <class T>
T Scalar(const TCplx& z) {
  if constexpr (std::is_same_v<T, Real>)
    return z.re;
  else
    return Cx(z.re, z.im);
}

// Parts of a unit-scaled eigenvector or eigenvalue below this (relative) are rounding noise of
// the eigenvalue's error, and would print as -0.00000.
constexpr Real kNoiseTol = 1e-15L;

// Whole candidates beyond this are left approximate: the exact check needs them as int32.
constexpr Real kWholeLimit = 2147483647;

Rational WholeRational(const TBigInt& x) {
  TBigInt one;
  BigFromInt(one, 1);
  return Rational(x, one);
}

// Horner's rule with the leading coefficient first, in exact arithmetic, so the zero test needs no
// tolerance. For x^2 - 5x + 6 and k = 2, s runs through 1, -3 and 0, and 2 is a root.
bool IsIntegerRoot(const std::vector<TBigInt>& p, const Rational& k) {
  Rational s;
  for (const TBigInt& c : p) s = s * k + WholeRational(c);
  return s.IsZero();
}

void AppendColumns(const RatMatrix& basis, std::vector<std::vector<Rational>>& columns) {
  for (int32_t j = 0; j < basis.cols; ++j) {
    std::vector<Rational> v(size_t(basis.rows));
    for (int32_t i = 0; i < basis.rows; ++i) v[size_t(i)] = basis.at(i, j);
    columns.push_back(std::move(v));
  }
}

template <class M, class T>
M FromColumns(const std::vector<std::vector<T>>& columns, int32_t n) {
  M m(n, int32_t(columns.size()));
  for (size_t j = 0; j < columns.size(); ++j)
    for (int32_t i = 0; i < n; ++i) m.at(i, int32_t(j)) = columns[j][size_t(i)];
  return m;
}

// The polynomial and its roots belong to the matrix of numerators, so each root is divided by the
// common denominator to give an eigenvalue of a: root 3 over denominator 2 is 3/2. Complex roots
// and those that fail the exact check keep vectorsHere false and add no columns.
Status IntegerEigen(const TMatData& a, Poller* poller, EigenResult& out,
                    std::vector<std::vector<Rational>>& columns) {
  int32_t n = a.rows;
  std::vector<TBigInt> poly;
  Status s = IntegerCharPoly(a.integers.data(), n, poller, poly);
  std::vector<TCplx> roots;
  std::vector<int32_t> multiplicities;
  if (s == kOk) s = IntegerPolyRoots(poly, poller, roots, multiplicities, out.unconfirmed);
  if (s != kOk) return s;
  return RationalGuard(poller, [&] {
    RatMatrix numerators(n, n);
    for (int32_t k = 0; k < n * n; ++k)
      numerators.a[size_t(k)] = WholeRational(a.integers[size_t(k)]);
    Rational denominator = WholeRational(a.denom());
    Real d = denominator.ToReal();
    for (size_t i = 0; i < roots.size(); ++i) {
      Eigenvalue e;
      e.value = {roots[i].re / d, roots[i].im / d};
      e.algebraic = multiplicities[i];
      // The size limit comes before the conversion to int32_t below; even after rounding, a value
      // under it still fits.
      if (roots[i].im == 0 && std::fabs(roots[i].re) < kWholeLimit) {
        Rational k(int32_t(std::nearbyint(roots[i].re)));
        if (IsIntegerRoot(poly, k)) {
          Rational lambda = k / denominator;
          e.exact = lambda;
          e.exactText = lambda.Text();
          e.value = {lambda.ToReal(), 0};
          RatMatrix shifted = numerators;
          for (int32_t j = 0; j < n; ++j) shifted.at(j, j) -= k;
          RatMatrix basis = RatKernel(shifted);
          e.vectorsHere = true;
          e.geometric = basis.cols;
          AppendColumns(basis, columns);
        }
      }
      out.values.push_back(e);
    }
    if (!columns.empty()) out.vectors = RatToInteger(FromColumns<RatMatrix>(columns, n));
  });
}

// The kernel of A - lambda I for an eigenvalue known to rounding: the tolerance is loose enough
// for the eigenvalue's error and is tightened while the kernel exceeds its multiplicity.
template <class T>
NumMatrix<T> Eigenspace(const NumMatrix<T>& a, T lambda, int32_t algebraic) {
  NumMatrix<T> b = a;
  for (int32_t i = 0; i < a.rows; ++i) b.at(i, i) -= lambda;
  // Never below 1, so that a matrix of tiny entries does not shrink the tolerance towards nothing.
  Real scale = std::max({Real(1), CxMaxNorm(a), std::abs(lambda)});
  NumMatrix<T> basis;
  // The tolerances are tried in this order until the basis has between 1 and algebraic columns:
  // 1e-9, then the looser 1e-6, which can help when nothing was found, then two tighter ones. If
  // none fits, the basis of the last try is kept whatever its size. A scale of 100 makes the first
  // tolerance 1e-7.
  for (Real rel : {1e-9L, 1e-6L, 1e-12L, 1e-15L}) {
    basis = CxKernel(b, rel * scale);
    if (basis.cols >= 1 && basis.cols <= algebraic) break;
  }
  for (int32_t j = 0; j < basis.cols; ++j) {  // largest entry 1
    int32_t best = 0;
    for (int32_t i = 1; i < basis.rows; ++i)
      if (std::abs(basis.at(i, j)) > std::abs(basis.at(best, j))) best = i;
    // A copy, since the loop below also divides the pivot's own cell. The column (2, -4, 0)
    // becomes (-0.5, 1, 0); of entries equal in size the first is the pivot.
    T pivot = basis.at(best, j);
    for (int32_t i = 0; i < basis.rows; ++i) {
      T& z = basis.at(i, j);
      z /= pivot;
      // Rounding residues of zero entries would print as -0.00000.
      if constexpr (std::is_same_v<T, Real>) {
        if (std::fabs(z) <= kNoiseTol) z = 0;
      } else {
        if (std::fabs(z.real()) <= kNoiseTol) z.real(0);
        if (std::fabs(z.imag()) <= kNoiseTol) z.imag(0);
      }
    }
    // Set outright so that the largest entry is exactly 1 whatever the division rounded to.
    basis.at(best, j) = 1;
  }
  return basis;
}

// The eigenvalues with their vectors where this mode computes them: T is Real in real mode (real
// eigenvalues only), Cx in complex mode.
template <class T>
Status NumericVectors(const TMatData& a, const std::vector<TCplx>& roots,
                      const std::vector<int32_t>& multiplicities, Poller* poller,
                      EigenResult& out) {
  using M = NumMatrix<T>;
  M x = CxFromData<M>(a);
  std::vector<std::vector<T>> columns;
  for (size_t i = 0; i < roots.size(); ++i) {
    Eigenvalue e;
    e.value = roots[i];
    // Makes the noise test relative for large eigenvalues and absolute for small ones: for 3 +
    // 1e-16i the limit is 3e-15, so the imaginary part becomes 0.
    Real size = std::max(Real(1), std::hypot(roots[i].re, roots[i].im));
    if (std::fabs(e.value.re) <= kNoiseTol * size) e.value.re = 0;
    if (std::fabs(e.value.im) <= kNoiseTol * size) e.value.im = 0;
    e.algebraic = multiplicities[i];
    // In real mode a root with an imaginary part is listed without vectors; its vectorsHere stays
    // false, which Diagonalize takes as a reason to give up.
    if (std::is_same_v<T, Cx> || roots[i].im == 0) {
      M basis = Eigenspace(x, Scalar<T>(e.value), e.algebraic);
      e.vectorsHere = true;
      e.geometric = basis.cols;
      for (int32_t j = 0; j < basis.cols; ++j) {
        std::vector<T> v(size_t(basis.rows));
        for (int32_t r = 0; r < basis.rows; ++r) v[size_t(r)] = basis.at(r, j);
        columns.push_back(std::move(v));
      }
    }
    out.values.push_back(e);
    // Asked once per eigenvalue. A stop here leaves out.values partly filled and out.vectors not
    // yet set.
    if (PollStop(poller, int64_t(a.rows) * a.rows * a.rows)) return kStopped;
  }
  if (!columns.empty()) out.vectors = CxToData(FromColumns<M>(columns, a.rows), a.kind);
  return kOk;
}

Status NumericEigen(const TMatData& a, Poller* poller, EigenResult& out) {
  bool complexMode = a.kind == mkComplex;
  std::vector<TCplx> roots;
  std::vector<int32_t> multiplicities;
  Status s;
  if (complexMode) {
    Poly p;
    s = ComplexCharPolyCoefficients(a.entries.data(), a.rows, poller, p);
    if (s == kOk) s = PolyAllRoots(p, poller, roots, multiplicities, out.unconfirmed);
  } else {
    // The eigenvalues of the report, exact in their multiplicities for whole-number matrices.
    ReportPolynomial report;
    s = ComputeReportPolynomial(a, poller, report);
    // The report can succeed without having its roots; that counts as a stop, so an incomplete
    // list is never used.
    if (s == kOk && !report.rootsDone) s = kStopped;
    roots = std::move(report.roots);
    multiplicities = std::move(report.multiplicities);
    out.unconfirmed = report.unconfirmed;
  }
  if (s != kOk) return s;
  return complexMode ? NumericVectors<Cx>(a, roots, multiplicities, poller, out)
                     : NumericVectors<Real>(a, roots, multiplicities, poller, out);
}

// Integer mode: A P = P D exactly, which with n independent columns is P D P^-1 = A.
Status ExactDiagonal(const TMatData& a, const EigenResult& e, Poller* poller,
                     Diagonalization& out) {
  return RationalGuard(poller, [&] {
    RatMatrix x = RatFromInteger(a), p = RatFromInteger(e.vectors), d(a.rows, a.rows);
    int32_t k = 0;
    for (const Eigenvalue& v : e.values)
      for (int32_t g = 0; g < v.geometric; ++g, ++k) d.at(k, k) = v.exact;
    // RatReduce works on a copy because p itself is still needed for out.p.
    RatMatrix reduced = p;
    out.diagonalizable =
        RatProduct(x, p).a == RatProduct(p, d).a && int32_t(RatReduce(reduced).size()) == a.rows;
    if (!out.diagonalizable) return;
    out.p = RatToInteger(p);
    out.d = RatToInteger(d);
  });
}

// Real and complex mode: A P = P D to rounding and P of full rank.
template <class T>
void NumericDiagonal(const TMatData& a, const EigenResult& e, Diagonalization& out) {
  using M = NumMatrix<T>;
  M x = CxFromData<M>(a), p = CxFromData<M>(e.vectors), d(a.rows, a.rows);
  int32_t k = 0;
  for (const Eigenvalue& v : e.values)
    for (int32_t g = 0; g < v.geometric; ++g, ++k) d.at(k, k) = Scalar<T>(v.value);
  M left = CxProduct(x, p), right = CxProduct(p, d);
  Real worst = 0;
  for (size_t i = 0; i < left.a.size(); ++i)
    worst = std::max(worst, std::abs(left.a[i] - right.a[i]));
  // The allowed error grows with the size of both factors, each taken as at least 1: norms 50 and
  // 1 allow a difference of 5e-8 in an entry of the products.
  Real scale = std::max(Real(1), CxMaxNorm(x)) * std::max(Real(1), CxMaxNorm(p));
  out.diagonalizable = worst <= 1e-9L * scale && CxRank(p, 1e-9L * CxMaxNorm(p)) == a.rows;
  if (!out.diagonalizable) return;
  out.p = e.vectors;
  out.d = CxToData(d, a.kind);
}

}  // namespace

Status Eigenvectors(const TMatData& a, Poller* poller, EigenResult& out) {
  out = EigenResult();
  // Tested before squareness, so a matrix without entries gives kNothingToDo whatever its shape.
  if (a.count() == 0) return kNothingToDo;
  if (a.rows != a.cols) return kNotAMatrix;
  try {
    if (a.kind == mkInteger) {
      std::vector<std::vector<Rational>> columns;
      return IntegerEigen(a, poller, out, columns);
    }
    return NumericEigen(a, poller, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo

namespace tabulo {

Status Diagonalize(const TMatData& a, Poller* poller, Diagonalization& out) {
  out = Diagonalization();
  EigenResult e;
  Status s = Eigenvectors(a, poller, e);
  if (s != kOk) return s;
  // One short eigenvalue is enough to rule out n independent columns. For the rows (1, 1) and (0,
  // 1) the eigenvalue 1 has algebraic multiplicity 2 but geometric 1, so it is returned as
  // shortValue with status kOk.
  for (const Eigenvalue& v : e.values)
    if (!v.vectorsHere || v.geometric < v.algebraic) {
      out.shortValue = v;
      return kOk;
    }
  try {
    if (a.kind == mkInteger) return ExactDiagonal(a, e, poller, out);
    if (a.kind == mkReal)
      NumericDiagonal<Real>(a, e, out);
    else
      NumericDiagonal<Cx>(a, e, out);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
