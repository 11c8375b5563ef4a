#pragma once
#include <cstdint>

#include "core/matrix/exact/exact_internal.h"

namespace tabulo::exact_detail {

// log2 of a bound on the magnitude of every entry of w^k for the n x n integers w and k >= 1:
// k times log2 of a bound on the spectral norm of w (the smaller of the Frobenius norm and the
// geometric mean of the largest row and column sums), tightened with the spectral norm of a
// power of w when the powers of small entries are exact in floating point.
double PowerBoundBits(IntRows& w, int32_t n, int64_t k);

}  // namespace tabulo::exact_detail
