#include "core/analysis/numeric_matrix.h"

#include "core/analysis/elimination.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tabulo {

CxMatrix CxFromData(const TMatData& m) {
  CxMatrix x(m.rows, m.cols);
  for (size_t k = 0; k < x.a.size(); ++k) x.a[k] = {m.entries[k].re, m.entries[k].im};
  return x;
}

TMatData CxToData(const CxMatrix& x, MatKind kind) {
  TMatData m;
  m.kind = kind;
  m.rows = x.rows;
  m.cols = x.cols;
  m.entries.resize(x.a.size());
  for (size_t k = 0; k < x.a.size(); ++k)
    m.entries[k] = {x.a[k].real(), kind == mkComplex ? x.a[k].imag() : Real(0)};
  return m;
}

CxMatrix CxIdentity(int32_t n) {
  CxMatrix x(n, n);
  for (int32_t i = 0; i < n; ++i) x.at(i, i) = 1;
  return x;
}

CxMatrix CxProduct(const CxMatrix& x, const CxMatrix& y) {
  CxMatrix r(x.rows, y.cols);
  for (int32_t i = 0; i < x.rows; ++i)
    for (int32_t k = 0; k < x.cols; ++k) {
      Cx f = x.at(i, k);
      if (f == Cx(0)) continue;
      for (int32_t j = 0; j < y.cols; ++j) r.at(i, j) += f * y.at(k, j);
    }
  return r;
}

CxMatrix CxAdjoint(const CxMatrix& x) {
  CxMatrix r(x.cols, x.rows);
  for (int32_t i = 0; i < x.rows; ++i)
    for (int32_t j = 0; j < x.cols; ++j) r.at(j, i) = std::conj(x.at(i, j));
  return r;
}

CxMatrix CxColumns(const CxMatrix& x, const std::vector<int32_t>& columns) {
  CxMatrix r(x.rows, int32_t(columns.size()));
  for (int32_t i = 0; i < x.rows; ++i)
    for (size_t j = 0; j < columns.size(); ++j) r.at(i, int32_t(j)) = x.at(i, columns[j]);
  return r;
}

Real CxMaxNorm(const CxMatrix& x) {
  Real s = 0;
  for (const Cx& z : x.a) s = std::max(s, std::abs(z));
  return s;
}

Real CxZeroTol(const CxMatrix& x) {
  Real scale = 0;
  for (const Cx& z : x.a) scale = std::max(scale, std::fabs(z.real()) + std::fabs(z.imag()));
  return ZeroFloor(std::min(x.rows, x.cols), scale);
}

std::vector<int32_t> CxReduce(CxMatrix& x, Real tol) {
  std::vector<int32_t> pivots;
  int32_t row = 0;
  for (int32_t col = 0; col < x.cols && row < x.rows; ++col) {
    int32_t best = row;
    for (int32_t i = row + 1; i < x.rows; ++i)
      if (std::abs(x.at(i, col)) > std::abs(x.at(best, col))) best = i;
    if (std::abs(x.at(best, col)) <= tol) {
      for (int32_t i = row; i < x.rows; ++i) x.at(i, col) = 0;
      continue;
    }
    for (int32_t j = 0; j < x.cols; ++j) std::swap(x.at(best, j), x.at(row, j));
    Cx pivot = x.at(row, col);
    for (int32_t j = col; j < x.cols; ++j) x.at(row, j) /= pivot;
    x.at(row, col) = 1;
    for (int32_t i = 0; i < x.rows; ++i) {
      if (i == row) continue;
      Cx f = x.at(i, col);
      if (f == Cx(0)) continue;
      for (int32_t j = col; j < x.cols; ++j) x.at(i, j) -= f * x.at(row, j);
      x.at(i, col) = 0;
    }
    pivots.push_back(col);
    ++row;
  }
  return pivots;
}

CxMatrix CxKernel(const CxMatrix& x, Real tol) {
  CxMatrix r = x;
  std::vector<int32_t> pivots = CxReduce(r, tol);
  std::vector<bool> isPivot(size_t(x.cols), false);
  for (int32_t c : pivots) isPivot[size_t(c)] = true;
  CxMatrix basis(x.cols, x.cols - int32_t(pivots.size()));
  int32_t k = 0;
  for (int32_t f = 0; f < x.cols; ++f) {
    if (isPivot[size_t(f)]) continue;
    basis.at(f, k) = 1;
    for (size_t i = 0; i < pivots.size(); ++i) basis.at(pivots[i], k) = -r.at(int32_t(i), f);
    ++k;
  }
  return basis;
}

namespace {

// Householder QR of x in place: x becomes R, q accumulates the reflections (rows x rows).
void Householder(CxMatrix& x, CxMatrix& q) {
  int32_t m = x.rows, k = std::min(x.rows, x.cols);
  for (int32_t c = 0; c < k; ++c) {
    Real norm = 0;
    for (int32_t i = c; i < m; ++i) norm += std::norm(x.at(i, c));
    norm = std::sqrt(norm);
    if (norm == 0) continue;
    Cx head = x.at(c, c);
    Cx phase = std::abs(head) == 0 ? Cx(1) : head / std::abs(head);
    std::vector<Cx> v(size_t(m), 0);
    for (int32_t i = c; i < m; ++i) v[size_t(i)] = x.at(i, c);
    v[size_t(c)] += phase * norm;
    Real vv = 0;
    for (int32_t i = c; i < m; ++i) vv += std::norm(v[size_t(i)]);
    if (vv == 0) continue;
    // x <- (I - 2 v v* / v* v) x, and q <- q (I - 2 v v* / v* v).
    for (int32_t j = 0; j < x.cols; ++j) {
      Cx s = 0;
      for (int32_t i = c; i < m; ++i) s += std::conj(v[size_t(i)]) * x.at(i, j);
      s *= Real(2) / vv;
      for (int32_t i = c; i < m; ++i) x.at(i, j) -= s * v[size_t(i)];
    }
    for (int32_t i = 0; i < m; ++i) {
      Cx s = 0;
      for (int32_t t = c; t < m; ++t) s += q.at(i, t) * v[size_t(t)];
      s *= Real(2) / vv;
      for (int32_t t = c; t < m; ++t) q.at(i, t) -= s * std::conj(v[size_t(t)]);
    }
  }
}

}  // namespace

void CxThinQr(const CxMatrix& a, Real tol, CxMatrix& thinQ, CxMatrix& r) {
  CxMatrix x = a, q = CxIdentity(a.rows);
  Householder(x, q);
  int32_t k = std::min(a.rows, a.cols);
  thinQ = CxMatrix(a.rows, k);
  r = CxMatrix(k, a.cols);
  for (int32_t c = 0; c < k; ++c) {
    // A real non-negative diagonal: the phase of R's diagonal entry moves into Q's column.
    Cx d = x.at(c, c);
    Cx phase = std::abs(d) <= tol ? Cx(1) : d / std::abs(d);
    for (int32_t i = 0; i < a.rows; ++i) thinQ.at(i, c) = q.at(i, c) * phase;
    for (int32_t j = 0; j < a.cols; ++j) {
      Cx e = j < c ? Cx(0) : x.at(c, j) * std::conj(phase);
      r.at(c, j) = std::abs(e) <= tol ? Cx(0) : e;
    }
  }
}

}  // namespace tabulo
