#pragma once
#include <cstdint>

#include "core/numbers/cplx.h"

// The 10-byte little-endian extended real of the files: a 64-bit significand with an explicit
// integer bit, then 15 exponent bits (bias 16383) and the sign. Converted field by field, so the
// layout does not depend on how the compiler stores long double.
namespace tabulo {

inline constexpr int kExtendedBytes = 10;

// Writes x into out[0..9]. NaNs become the quiet NaN of their sign (their payload is not kept).
void EncodeExtended(Real x, uint8_t* out);

// Reads in[0..9] into x: true for every pattern the x87 produces itself (zeros, denormals,
// normals, infinities, NaNs); false, x untouched, for unnormals, pseudo-denormals,
// pseudo-infinities and pseudo-NaNs.
bool DecodeExtended(const uint8_t* in, Real& x);

}  // namespace tabulo
