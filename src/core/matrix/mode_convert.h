#pragma once
#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// Copies of a matrix in the other number mode.
namespace tabulo {

// A real matrix as an exact one: each entry read as the shortest decimal that gives back the
// same real (0.1 becomes 1/10, not the binary value's long fraction), all over their least
// common denominator, in normal form. kOk, kNoMemory, kStopped; kInconsistent for a matrix that is
// not real. out unchanged on failure.
Status RealToExact(Poller* poller, const TMatData& real, TMatData& out);

// An integer matrix as reals: each numerator over the denominator, to the nearest real.
// kOk, kNoMemory, kOutOfRange when an entry lies beyond the reals; kInconsistent for a matrix
// that is not of the integer kind. out unchanged on failure.
Status ExactToReal(const TMatData& exact, TMatData& out);

}  // namespace tabulo
