#pragma once
#include <cstdint>
#include <vector>

#include "core/matrix/matrix.h"
#include "core/numbers/rational.h"

// Matrices of exact fractions: the working form of the integer-mode decompositions, read from
// and written back to integer matrices (numerators over one common denominator). Operations
// throw RationalFailure like the fractions they are made of.
namespace tabulo {

struct RatMatrix {
  int32_t rows = 0, cols = 0;
  std::vector<Rational> a;

  RatMatrix() = default;
  RatMatrix(int32_t r, int32_t c) : rows(r), cols(c), a(size_t(r) * size_t(c)) {}
  Rational& at(int32_t i, int32_t j) { return a[size_t(i) * cols + j]; }
  const Rational& at(int32_t i, int32_t j) const { return a[size_t(i) * cols + j]; }
};

RatMatrix RatFromInteger(const TMatData& m);
// The integer matrix of r (an empty one for 0 rows or columns): the common denominator is the
// least common multiple of the entries' denominators.
TMatData RatToInteger(const RatMatrix& r);
RatMatrix RatIdentity(int32_t n);
RatMatrix RatProduct(const RatMatrix& x, const RatMatrix& y);
RatMatrix RatTranspose(const RatMatrix& x);
// Columns first .. first + count - 1 of x.
RatMatrix RatColumns(const RatMatrix& x, const std::vector<int32_t>& columns);
// The exact inverse of a square matrix; throws kDivisionByZero when it is singular.
RatMatrix RatInverse(RatMatrix x);

// Reduces x to reduced row echelon form in place, taking as pivot the first row with a non-zero
// entry in each column, as by hand; returns the pivot columns.
std::vector<int32_t> RatReduce(RatMatrix& x);
// A basis of the kernel of x as the columns of a cols x (cols - rank) matrix, one per free
// column (a 1 there, 0 in the other free columns), each scaled to whole numbers without a common
// factor. An empty matrix (0 columns) for a trivial kernel.
RatMatrix RatKernel(const RatMatrix& x);
// v scaled by a positive factor to whole numbers whose gcd is 1 (zero stays zero).
void ScaleToWholeNumbers(std::vector<Rational>& v);

}  // namespace tabulo
