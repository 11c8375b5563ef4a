#pragma once
#include <cstdint>

#include "core/analysis/poly.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// The characteristic polynomial det(xI - A) of a real square matrix in extended precision. Only
// real parts of the entries are read (the report is of real matrices).
namespace tabulo {

// The n + 1 coefficients of det(xI - A) in decreasing powers (coefficients[0] = 1) for the
// n x n array a: A is brought to upper Hessenberg form by Householder reflections, a backward
// stable similarity, and the polynomial follows from the recurrence over its leading blocks,
// all in O(n^3). kOk; kStopped (coefficients unchanged); kNoMemory.
Status CharPolyCoefficients(const TCplx* a, int32_t n, Poller* poller, Poly& coefficients);

// The same for a complex matrix (real and imaginary parts read), by a unitary Hessenberg
// reduction.
Status ComplexCharPolyCoefficients(const TCplx* a, int32_t n, Poller* poller, Poly& coefficients);

}  // namespace tabulo
