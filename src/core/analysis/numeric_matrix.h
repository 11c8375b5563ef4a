#pragma once
#include <complex>
#include <cstdint>
#include <vector>

#include "core/matrix/matrix.h"

// Matrices of extended-precision numbers: the working form of the real- and complex-mode
// decompositions. Complex mode works on CxMatrix; real mode on RealMatrix, so that it never pays
// for complex arithmetic. The Cx routines below take either and run the same algorithm on both.
namespace tabulo {

using Cx = std::complex<Real>;

template <class T>
struct NumMatrix {
  int32_t rows = 0, cols = 0;
  std::vector<T> a;

  NumMatrix() = default;
  NumMatrix(int32_t r, int32_t c) : rows(r), cols(c), a(size_t(r) * size_t(c)) {}
  T& at(int32_t i, int32_t j) { return a[size_t(i) * cols + j]; }
  const T& at(int32_t i, int32_t j) const { return a[size_t(i) * cols + j]; }
};
using CxMatrix = NumMatrix<Cx>;
using RealMatrix = NumMatrix<Real>;

inline Real Conj(Real x) {
  return x;
}
inline Cx Conj(const Cx& z) {
  return std::conj(z);
}

// A real matrix keeps only the real parts of the entries.
template <class M = CxMatrix>
M CxFromData(const TMatData& m);
// A matrix of `kind` (mkReal drops the imaginary parts, which real-mode work keeps zero).
template <class T>
TMatData CxToData(const NumMatrix<T>& x, MatKind kind);
template <class M = CxMatrix>
M CxIdentity(int32_t n);
template <class T>
NumMatrix<T> CxProduct(const NumMatrix<T>& x, const NumMatrix<T>& y);
// The conjugate transpose (the transpose of a real matrix).
template <class T>
NumMatrix<T> CxAdjoint(const NumMatrix<T>& x);
template <class T>
NumMatrix<T> CxColumns(const NumMatrix<T>& x, const std::vector<int32_t>& columns);
template <class T>
Real CxMaxNorm(const NumMatrix<T>& x);

// The zero test of the decompositions: the elimination's zero rule (elimination.h),
// ZeroFloor(min(rows, cols), scale) with the scale of the whole matrix, so a rounding residue is
// never taken as a pivot.
template <class T>
Real CxZeroTol(const NumMatrix<T>& x);

// Reduced row echelon form in place with partial pivoting (the largest modulus in the column),
// entries at most tol counting as zero; returns the pivot columns.
template <class T>
std::vector<int32_t> CxReduce(NumMatrix<T>& x, Real tol);
// The number of pivots CxReduce finds, by the same elimination below the pivots only.
template <class T>
int32_t CxRank(const NumMatrix<T>& x, Real tol);
// A basis of the kernel, with the pivots CxReduce chooses, as the columns of a cols x
// (cols - rank) matrix: a 1 in its free column, 0 in the other free columns.
template <class T>
NumMatrix<T> CxKernel(const NumMatrix<T>& x, Real tol);

// a = Q R with k = min(rows, cols) by Householder reflections: Q (rows x k) with orthonormal
// columns, R (k x cols) upper triangular with a real non-negative diagonal; entries of R at most
// tol become 0.
template <class T>
void CxThinQr(const NumMatrix<T>& a, Real tol, NumMatrix<T>& q, NumMatrix<T>& r);

}  // namespace tabulo
