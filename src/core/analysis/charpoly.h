#pragma once
#include <cstdint>
#include <vector>

#include "core/analysis/poly.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// The characteristic polynomial det(xI - A) of a real square matrix from sums of principal
// minors. Only real parts of the entries are read (the report is of real matrices).
namespace tabulo {

// sums[k], k = 0 .. maxOrder, = the sum of all k x k principal minors of the n x n array a
// (sums[0] = 1). Each minor has the value InvertMatrix gives it (a singular one 0): index sets
// sharing their leading indices share the elimination of those rows. The poller is asked after
// every minor. kOk; kStopped when it stops the walk; kNoMemory.
Status PrincipalMinorSums(const TCplx* a, int32_t n, int32_t maxOrder, Poller* poller,
                          std::vector<Real>& sums);

// The sum of all k x k principal minors (1 <= k <= n), as above.
Status PrincipalMinorSum(const TCplx* a, int32_t n, int32_t k, Poller* poller, Real& sum);

// The n + 1 coefficients of det(xI - A) in decreasing powers: 1, -trace, then (-1)^k times the
// sum of the k x k principal minors. kOk; kStopped (coefficients unusable); kNoMemory.
Status CharPolyCoefficients(const TCplx* a, int32_t n, Poller* poller, Poly& coefficients);

}  // namespace tabulo
