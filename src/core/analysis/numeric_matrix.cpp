#include "core/analysis/numeric_matrix.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "core/matrix/real/elimination.h"

namespace tabulo {

template <class M>
M CxFromData(const TMatData& m) {
  M x(m.rows, m.cols);
  for (size_t k = 0; k < x.a.size(); ++k) {
    if constexpr (std::is_same_v<M, RealMatrix>)
      x.a[k] = m.entries[k].re;
    else
      x.a[k] = {m.entries[k].re, m.entries[k].im};
  }
  return x;
}

template <class T>
TMatData CxToData(const NumMatrix<T>& x, MatKind kind) {
  TMatData m;
  m.kind = kind;
  m.rows = x.rows;
  m.cols = x.cols;
  m.entries.resize(x.a.size());
  for (size_t k = 0; k < x.a.size(); ++k) {
    Cx z = x.a[k];
    m.entries[k] = {z.real(), kind == mkComplex ? z.imag() : Real(0)};
  }
  return m;
}

template <class M>
M CxIdentity(int32_t n) {
  M x(n, n);
  for (int32_t i = 0; i < n; ++i) x.at(i, i) = 1;
  return x;
}

template <class T>
NumMatrix<T> CxProduct(const NumMatrix<T>& x, const NumMatrix<T>& y) {
  NumMatrix<T> r(x.rows, y.cols);
  for (int32_t i = 0; i < x.rows; ++i)
    for (int32_t k = 0; k < x.cols; ++k) {
      T f = x.at(i, k);
      if (f == T(0)) continue;
      T* out = &r.at(i, 0);
      const T* in = &y.at(k, 0);
      for (int32_t j = 0; j < y.cols; ++j) out[j] += f * in[j];
    }
  return r;
}

template <class T>
NumMatrix<T> CxAdjoint(const NumMatrix<T>& x) {
  NumMatrix<T> r(x.cols, x.rows);
  for (int32_t i = 0; i < x.rows; ++i)
    for (int32_t j = 0; j < x.cols; ++j) r.at(j, i) = Conj(x.at(i, j));
  return r;
}

template <class T>
NumMatrix<T> CxColumns(const NumMatrix<T>& x, const std::vector<int32_t>& columns) {
  NumMatrix<T> r(x.rows, int32_t(columns.size()));
  for (int32_t i = 0; i < x.rows; ++i)
    for (size_t j = 0; j < columns.size(); ++j) r.at(i, int32_t(j)) = x.at(i, columns[j]);
  return r;
}

template <class T>
Real CxMaxNorm(const NumMatrix<T>& x) {
  Real s = 0;
  for (const T& z : x.a) s = std::max(s, Real(std::abs(z)));
  return s;
}

template <class T>
Real CxZeroTol(const NumMatrix<T>& x) {
  Real scale = 0;
  for (const T& z : x.a) scale = std::max(scale, std::fabs(std::real(z)) + std::fabs(std::imag(z)));
  return ZeroFloor(std::min(x.rows, x.cols), scale);
}

namespace {

// Gauss-Jordan elimination with partial pivoting; with `above` false the rows above each pivot
// are left alone, which finds the same pivots for a third less work.
template <class T>
std::vector<int32_t> Eliminate(NumMatrix<T>& x, Real tol, bool above) {
  std::vector<int32_t> pivots;
  int32_t row = 0;
  for (int32_t col = 0; col < x.cols && row < x.rows; ++col) {
    int32_t best = row;
    for (int32_t i = row + 1; i < x.rows; ++i)
      if (std::norm(x.at(i, col)) > std::norm(x.at(best, col))) best = i;
    if (std::abs(x.at(best, col)) <= tol) {
      for (int32_t i = row; i < x.rows; ++i) x.at(i, col) = 0;
      continue;
    }
    for (int32_t j = 0; j < x.cols; ++j) std::swap(x.at(best, j), x.at(row, j));
    T* pivotRow = &x.at(row, 0);
    T pivot = pivotRow[col];
    for (int32_t j = col; j < x.cols; ++j) pivotRow[j] /= pivot;
    pivotRow[col] = 1;
    for (int32_t i = above ? 0 : row + 1; i < x.rows; ++i) {
      T* target = &x.at(i, 0);
      T f = target[col];
      if (i == row || f == T(0)) continue;
      for (int32_t j = col; j < x.cols; ++j) target[j] -= f * pivotRow[j];
      target[col] = 0;
    }
    pivots.push_back(col);
    ++row;
  }
  return pivots;
}

}  // namespace

template <class T>
std::vector<int32_t> CxReduce(NumMatrix<T>& x, Real tol) {
  return Eliminate(x, tol, true);
}

template <class T>
int32_t CxRank(const NumMatrix<T>& x, Real tol) {
  NumMatrix<T> copy = x;
  return int32_t(Eliminate(copy, tol, false).size());
}

template <class T>
NumMatrix<T> CxKernel(const NumMatrix<T>& x, Real tol) {
  // The echelon form suffices: each basis vector is found by back substitution, which costs
  // far less than clearing the columns above the pivots.
  NumMatrix<T> r = x;
  std::vector<int32_t> pivots = Eliminate(r, tol, false);
  int32_t rank = int32_t(pivots.size());
  std::vector<bool> isPivot(size_t(x.cols), false);
  for (int32_t c : pivots) isPivot[size_t(c)] = true;
  NumMatrix<T> basis(x.cols, x.cols - rank);
  std::vector<T> z(size_t(x.cols));
  int32_t k = 0;
  for (int32_t f = 0; f < x.cols; ++f) {
    if (isPivot[size_t(f)]) continue;
    std::fill(z.begin(), z.end(), T(0));
    z[size_t(f)] = 1;
    for (int32_t i = rank - 1; i >= 0; --i) {
      const T* row = &r.at(i, 0);
      T s = 0;
      for (int32_t j = pivots[size_t(i)] + 1; j < x.cols; ++j) s += row[j] * z[size_t(j)];
      z[size_t(pivots[size_t(i)])] = -s;
    }
    for (int32_t i = 0; i < x.cols; ++i) basis.at(i, k) = z[size_t(i)];
    ++k;
  }
  return basis;
}

namespace {

// The reflection I - beta v v* (v zero above row `from`), applied from the left to the columns
// of x from `from` on: row by row, so that memory is read in order.
template <class T>
void Reflect(const std::vector<T>& v, Real beta, int32_t from, NumMatrix<T>& x) {
  std::vector<T> s(size_t(x.cols - from), T(0));  // beta v* x, column by column
  for (int32_t i = from; i < x.rows; ++i) {
    T w = Conj(v[size_t(i)]);
    const T* row = &x.at(i, from);
    for (size_t j = 0; j < s.size(); ++j) s[j] += w * row[j];
  }
  for (T& e : s) e *= beta;
  for (int32_t i = from; i < x.rows; ++i) {
    T w = v[size_t(i)];
    T* row = &x.at(i, from);
    for (size_t j = 0; j < s.size(); ++j) row[j] -= s[j] * w;
  }
}

}  // namespace

template <class T>
void CxThinQr(const NumMatrix<T>& a, Real tol, NumMatrix<T>& thinQ, NumMatrix<T>& r) {
  // x becomes R: reflection c clears column c below the diagonal (the columns before it hold
  // only rounding residues there, which R leaves out).
  NumMatrix<T> x = a;
  int32_t m = a.rows, k = std::min(a.rows, a.cols);
  std::vector<std::vector<T>> vs(static_cast<size_t>(k));
  std::vector<Real> betas(size_t(k), 0);
  for (int32_t c = 0; c < k; ++c) {
    Real norm = 0;
    for (int32_t i = c; i < m; ++i) norm += std::norm(x.at(i, c));
    norm = std::sqrt(norm);
    if (norm == 0) continue;
    T head = x.at(c, c);
    T phase = std::abs(head) == 0 ? T(1) : head / std::abs(head);
    std::vector<T>& v = vs[size_t(c)];
    v.assign(size_t(m), T(0));
    for (int32_t i = c; i < m; ++i) v[size_t(i)] = x.at(i, c);
    v[size_t(c)] += phase * norm;
    Real vv = 0;
    for (int32_t i = c; i < m; ++i) vv += std::norm(v[size_t(i)]);
    if (vv == 0) continue;
    betas[size_t(c)] = Real(2) / vv;
    Reflect(v, betas[size_t(c)], c, x);
  }
  // Q = H_0 H_1 ... H_(k-1) times the first k columns of the identity, the last reflection
  // first: then reflection c meets identity columns before column c and leaves them alone.
  NumMatrix<T> q(m, k);
  for (int32_t i = 0; i < k; ++i) q.at(i, i) = 1;
  for (int32_t c = k - 1; c >= 0; --c)
    if (betas[size_t(c)] != 0) Reflect(vs[size_t(c)], betas[size_t(c)], c, q);
  thinQ = NumMatrix<T>(a.rows, k);
  r = NumMatrix<T>(k, a.cols);
  for (int32_t c = 0; c < k; ++c) {
    // A real non-negative diagonal: the phase of R's diagonal entry moves into Q's column.
    T d = x.at(c, c);
    T phase = std::abs(d) <= tol ? T(1) : d / std::abs(d);
    for (int32_t i = 0; i < a.rows; ++i) thinQ.at(i, c) = q.at(i, c) * phase;
    for (int32_t j = 0; j < a.cols; ++j) {
      T e = j < c ? T(0) : x.at(c, j) * Conj(phase);
      r.at(c, j) = std::abs(e) <= tol ? T(0) : e;
    }
  }
}

// Every routine for both kinds of matrix.
#define TABULO_NUMERIC_MATRIX(T)                                                     \
  template NumMatrix<T> CxFromData<NumMatrix<T>>(const TMatData&);                   \
  template TMatData CxToData(const NumMatrix<T>&, MatKind);                          \
  template NumMatrix<T> CxIdentity<NumMatrix<T>>(int32_t);                           \
  template NumMatrix<T> CxProduct(const NumMatrix<T>&, const NumMatrix<T>&);         \
  template NumMatrix<T> CxAdjoint(const NumMatrix<T>&);                              \
  template NumMatrix<T> CxColumns(const NumMatrix<T>&, const std::vector<int32_t>&); \
  template Real CxMaxNorm(const NumMatrix<T>&);                                      \
  template Real CxZeroTol(const NumMatrix<T>&);                                      \
  template std::vector<int32_t> CxReduce(NumMatrix<T>&, Real);                       \
  template int32_t CxRank(const NumMatrix<T>&, Real);                                \
  template NumMatrix<T> CxKernel(const NumMatrix<T>&, Real);                         \
  template void CxThinQr(const NumMatrix<T>&, Real, NumMatrix<T>&, NumMatrix<T>&);
TABULO_NUMERIC_MATRIX(Real)
TABULO_NUMERIC_MATRIX(Cx)
#undef TABULO_NUMERIC_MATRIX

}  // namespace tabulo
