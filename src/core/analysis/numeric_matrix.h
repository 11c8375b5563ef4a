#pragma once
#include <complex>
#include <cstdint>
#include <vector>

#include "core/matrix/matrix.h"

// Matrices of extended-precision complex numbers (real mode keeps zero imaginary parts): the
// working form of the real- and complex-mode decompositions.
namespace tabulo {

using Cx = std::complex<Real>;

struct CxMatrix {
  int32_t rows = 0, cols = 0;
  std::vector<Cx> a;

  CxMatrix() = default;
  CxMatrix(int32_t r, int32_t c) : rows(r), cols(c), a(size_t(r) * size_t(c)) {}
  Cx& at(int32_t i, int32_t j) { return a[size_t(i) * cols + j]; }
  const Cx& at(int32_t i, int32_t j) const { return a[size_t(i) * cols + j]; }
};

CxMatrix CxFromData(const TMatData& m);
// A matrix of `kind` (mkReal drops the imaginary parts, which real-mode work keeps zero).
TMatData CxToData(const CxMatrix& x, MatKind kind);
CxMatrix CxIdentity(int32_t n);
CxMatrix CxProduct(const CxMatrix& x, const CxMatrix& y);
// The conjugate transpose (the transpose of a real matrix).
CxMatrix CxAdjoint(const CxMatrix& x);
CxMatrix CxColumns(const CxMatrix& x, const std::vector<int32_t>& columns);
Real CxMaxNorm(const CxMatrix& x);

// The zero test of the decompositions: the elimination's zero rule (elimination.h),
// ZeroFloor(min(rows, cols), scale) with the scale of the whole matrix, so a rounding residue is
// never taken as a pivot.
Real CxZeroTol(const CxMatrix& x);

// Reduced row echelon form in place with partial pivoting (the largest modulus in the column),
// entries at most tol counting as zero; returns the pivot columns.
std::vector<int32_t> CxReduce(CxMatrix& x, Real tol);
// A basis of the kernel from the reduced form, as the columns of a cols x (cols - rank) matrix:
// a 1 in its free column, 0 in the other free columns.
CxMatrix CxKernel(const CxMatrix& x, Real tol);

// a = Q R with k = min(rows, cols) by Householder reflections: Q (rows x k) with orthonormal
// columns, R (k x cols) upper triangular with a real non-negative diagonal; entries of R at most
// tol become 0.
void CxThinQr(const CxMatrix& a, Real tol, CxMatrix& q, CxMatrix& r);

}  // namespace tabulo
