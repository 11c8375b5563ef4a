#pragma once
#include "core/matrix/matrix.h"

// The product of real matrices in extended precision, for MatProduct.
namespace tabulo {

// r.entries[i * cols + j] = {sum, 0}, sum the running sum over t = 0, 1, ... of
// a(i, t).re * b(t, j).re with each product and each sum rounded to extended precision (the
// imaginary parts are not read). r must already be a.rows x b.cols and a.cols == b.rows. May
// throw std::bad_alloc.
void RealProduct(TMatData& r, const TMatData& a, const TMatData& b);

}  // namespace tabulo
