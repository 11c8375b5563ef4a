#pragma once
#include <vector>

#include "core/analysis/geometry.h"

// The small linear algebra behind the geometry of 2 x 2 and 3 x 3 matrices.
namespace tabulo::geometry {

struct Square {
  int n = 0;
  Real a[3][3] = {};
};

// A basis of the kernel of b (CxKernel: row reduction with partial pivoting, a column whose best
// pivot is at most tol in size counting as free).
std::vector<GeoVector> Kernel(Square b, Real tol);

// v scaled for reading: to the smallest whole numbers when its ratios are small fractions
// (denominators up to 12), else to largest entry 1; the first non-zero entry positive.
GeoVector Presentable(GeoVector v);

// A distinct real eigenvalue. When the matrix is a whole-number matrix N over a divisor d (real
// entries that are small whole numbers, or integer entries over their common denominator) and
// d times the eigenvalue is a whole number k with p_N(k) = 0 exactly, it is exact: value k / d,
// and integerMatrix N with integerValue k, on which the eigenspace is computed without rounding.
struct Eigenvalue {
  Real value = 0;
  bool exact = false;
  Square integerMatrix;
  Real integerValue = 0;
};

struct Spectrum {
  std::vector<Eigenvalue> real;  // in increasing order
  bool complexPair = false;      // re +- i im, im > 0
  Real re = 0, im = 0;
};

// The eigenvalues of a (the entries of m as reals) from its characteristic polynomial.
Spectrum Eigenvalues(const TMatData& m, const Square& a);

}  // namespace tabulo::geometry
