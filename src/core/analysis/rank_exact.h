#pragma once
#include <cstdint>

#include "core/numbers/bigint.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// The rank of an integer matrix, exactly, from its ranks modulo word-sized primes.
namespace tabulo {

// rank = the rank of the rows x cols integers N (row-major). The rank modulo a prime is never
// above the rank, and falls below it only when the prime divides every non-zero minor of the
// rank's size; such a minor is at most the product of the min(rows, cols) longest rows of N, and
// of its longest columns (Hadamard), so once the primes' product passes the smaller bound one of
// them keeps it, and the largest rank met is exact. The search ends early when a prime reaches
// min(rows, cols). kOk; kStopped when the poller stops it (rank then unchanged); kNoMemory.
Status IntegerRank(const TBigInt* entries, int32_t rows, int32_t cols, Poller* poller,
                   int32_t& rank);

}  // namespace tabulo
