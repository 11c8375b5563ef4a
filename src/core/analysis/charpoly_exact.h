#pragma once
#include <cstdint>
#include <vector>

#include "core/numbers/bigint.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// The characteristic polynomial of an integer matrix, exactly: its images modulo word-sized
// primes, each from a Hessenberg reduction in O(n^3), rebuilt by Chinese remaindering once the
// primes' product passes twice a bound on every coefficient.
namespace tabulo {

// coefficients = det(xI - N) for the n x n integers N (row-major, n >= 0), n + 1 of them in
// decreasing powers (coefficients[0] = 1). kOk; kStopped when the poller stops it (coefficients
// then unchanged); kNoMemory.
Status IntegerCharPoly(const TBigInt* entries, int32_t n, Poller* poller,
                       std::vector<TBigInt>& coefficients);

// log2 of a bound on the magnitude of every coefficient of det(xI - N): each k x k principal
// minor is at most the product of its rows' Euclidean lengths (Hadamard), and the sum over all
// of them is at most the k-th elementary symmetric function of the full rows' lengths, so every
// coefficient is below the product of (1 + |row i|). From above, up to the rounding of a double.
double CharPolyBoundBits(const TBigInt* entries, int32_t n);

}  // namespace tabulo
