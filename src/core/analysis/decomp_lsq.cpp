// Least squares through the full-rank factorisation M = C F: C the pivot columns of M
// (independent), F the non-zero rows of M's reduced form (independent). The minimiser of |C y - B|
// is unique, and X = F* (F F*)^-1 y is the least-norm solution of F X = y, hence of the whole
// problem.
#include <cmath>
#include <new>

#include "core/analysis/decompositions.h"
#include "core/analysis/numeric_matrix.h"
#include "core/analysis/rational_matrix.h"

namespace tabulo {
namespace {

template <class M>
M FirstRows(const M& x, int32_t rows) {
  M r(rows, x.cols);
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < x.cols; ++j) r.at(i, j) = x.at(i, j);
  return r;
}

Status ExactLsq(const TMatData& m, const TMatData& b, Poller* poller, LsqResult& out) {
  return RationalGuard(poller, [&] {
    RatMatrix mm = RatFromInteger(m), bb = RatFromInteger(b), reduced = mm;
    std::vector<int32_t> pivots = RatReduce(reduced);
    out.rank = int32_t(pivots.size());
    out.minimumNorm = out.rank < m.cols;
    RatMatrix x(m.cols, b.cols);
    if (out.rank > 0) {
      RatMatrix c = RatColumns(mm, pivots), ct = RatTranspose(c);
      RatMatrix f = FirstRows(reduced, out.rank), ft = RatTranspose(f);
      RatMatrix y = RatProduct(RatInverse(RatProduct(ct, c)), RatProduct(ct, bb));
      x = RatProduct(ft, RatProduct(RatInverse(RatProduct(f, ft)), y));
    }
    RatMatrix residual = RatProduct(mm, x);
    Rational square;
    for (size_t k = 0; k < residual.a.size(); ++k) {
      Rational e = residual.a[k] - bb.a[k];
      square += e * e;
    }
    out.residualSquare = square.Text();
    out.residualNorm = std::sqrt(square.ToReal());
    out.x = RatToInteger(x);
  });
}

// Solves the upper triangular r z = y (r k x k with a non-zero diagonal), or its conjugate
// transpose, for every column of y.
template <class M>
M TriangularSolve(const M& r, const M& y, bool adjoint) {
  int32_t k = r.rows;
  M z(k, y.cols);
  for (int32_t col = 0; col < y.cols; ++col)
    for (int32_t t = 0; t < k; ++t) {
      int32_t i = adjoint ? t : k - 1 - t;
      auto s = y.at(i, col);
      for (int32_t j = 0; j < k; ++j) {
        bool done = adjoint ? j < i : j > i;
        if (done) s -= (adjoint ? Conj(r.at(j, i)) : r.at(i, j)) * z.at(j, col);
      }
      z.at(i, col) = s / (adjoint ? Conj(r.at(i, i)) : r.at(i, i));
    }
  return z;
}

template <class M>
Status NumericLsq(const TMatData& m, const TMatData& b, LsqResult& out) {
  M mm = CxFromData<M>(m), bb = CxFromData<M>(b), reduced = mm;
  Real tol = CxZeroTol(mm);
  std::vector<int32_t> pivots = CxReduce(reduced, tol);
  out.rank = int32_t(pivots.size());
  out.minimumNorm = out.rank < m.cols;
  M x(m.cols, b.cols);
  if (out.rank > 0) {
    M qc, rc, qf, rf;
    CxThinQr(CxColumns(mm, pivots), 0, qc, rc);
    M y = TriangularSolve(rc, CxProduct(CxAdjoint(qc), bb), false);
    CxThinQr(CxAdjoint(FirstRows(reduced, out.rank)), 0, qf, rf);
    x = CxProduct(qf, TriangularSolve(rf, y, true));
  }
  M residual = CxProduct(mm, x);
  Real square = 0;
  for (size_t k = 0; k < residual.a.size(); ++k) square += std::norm(residual.a[k] - bb.a[k]);
  out.residualNorm = std::sqrt(square);
  out.x = CxToData(x, m.kind);
  return kOk;
}

}  // namespace

Status LeastSquares(const TMatData& m, const TMatData& b, Poller* poller, LsqResult& out) {
  out = LsqResult();
  if (m.count() == 0 || b.count() == 0) return kNothingToDo;
  if (b.rows != m.rows || b.kind != m.kind) return kIncompatible;
  try {
    if (m.kind == mkInteger) return ExactLsq(m, b, poller, out);
    return m.kind == mkReal ? NumericLsq<RealMatrix>(m, b, out) : NumericLsq<CxMatrix>(m, b, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
