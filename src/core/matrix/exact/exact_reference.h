#pragma once
#include "core/matrix/exact/exact.h"

// The Euclidean elimination that ExactInverse's results are defined by: pivots of smallest
// magnitude, every row reduced by truncated quotients until the column clears, then a back
// substitution over the determinant. ExactInverse computes the very same numbers faster; this
// slower route stays as the reference that tests compare it against.
namespace tabulo {

// Same contract as ExactInverse.
Status ReferenceInverse(Poller* poller, const TMatData& m, TMatData& inverse, TBigInt& detNum,
                        TBigInt& detDen);

// The row reduction and back substitution that ExactSolve's results are defined by; ExactSolve
// takes a modular route to the same numbers for regular square systems. Same contract.
Status ReferenceSolve(Poller* poller, const TMatData& m, const TMatData& b, TMatData& x,
                      TMatData& k, int32_t& rank);

}  // namespace tabulo
