#pragma once
#include <cstdint>

#include "core/numbers/cplx.h"

// The program's one pseudo-random generator: the "minimal standard" Park-Miller generator,
// x' = 48271 x mod (2^31 - 1), giving 31-bit values in [1, 2^31 - 2]. The front ends seed it
// once at start (from the clock, or from TABULO_SEED for reproducible runs).
namespace tabulo {

void SeedRandom(uint32_t seed);
// Seeds from TABULO_SEED when it holds a number, else from the clock; returns the seed used.
uint32_t SeedRandomFromEnvironment();
// The next 31-bit value.
int32_t NextRandom();

// The midpoint of one of a million equal cells of [a, b], chosen by NextRandom() mod 1000000:
// never a bound itself.
Real RandomBetween(Real a, Real b);

}  // namespace tabulo
