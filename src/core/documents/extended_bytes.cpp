/*
 * Converts between a Real and ten bytes by arithmetic on the sign, exponent and significand.
 * Encoding deals with NaN, infinity and zero first, scales any other magnitude to a 64-bit integer
 * and passes the three parts to one routine that lays out the bytes. Decoding reassembles the
 * parts, refuses non-canonical pairings of exponent and integer bit, and scales back. Both
 * directions share the constants, so a change to one must be matched in the other.
 */
#include "core/documents/extended_bytes.h"

#include <cmath>
#include <limits>

namespace tabulo {
namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7fff;
constexpr uint64_t kIntegerBit = uint64_t(1) << 63;
constexpr uint64_t kQuietBit = uint64_t(1) << 62;
// A denormal's significand counts units of 2^(1 - bias - 63).
constexpr int kDenormalShift = kBias - 1 + 63;

void Store(uint8_t* out, uint64_t significand, int exponent, bool negative) {
  for (int i = 0; i < 8; ++i) out[i] = uint8_t(significand >> (8 * i));
  const unsigned top = unsigned(exponent) | (negative ? 0x8000u : 0u);
  out[8] = uint8_t(top);
  out[9] = uint8_t(top >> 8);
}

}  // namespace

void EncodeExtended(Real x, uint8_t* out) {
  const bool negative = std::signbit(x);
  if (std::isnan(x)) return Store(out, kIntegerBit | kQuietBit, kMaxExponent, negative);
  if (std::isinf(x)) return Store(out, kIntegerBit, kMaxExponent, negative);
  const Real magnitude = std::fabs(x);
  // Zero has to leave before frexp, which would give e = 0 and so exponent 16382 with an empty
  // significand, a pattern DecodeExtended refuses.
  if (magnitude == 0) return Store(out, 0, 0, negative);
  int e = 0;
  const Real m = std::frexp(magnitude, &e);  // magnitude = m * 2^e, 0.5 <= m < 1
  // For 1.0, frexp gives 0.5 * 2^1, so the exponent is 1 - 1 + 16383 = 16383 and the significand
  // 0.5 * 2^64 = 2^63, the integer bit alone.
  int exponent = e - 1 + kBias;
  if (exponent > 0) {
    const uint64_t significand = uint64_t(std::ldexp(m, 64));
    if (exponent < kMaxExponent) return Store(out, significand, exponent, negative);
    // Only a wider long double reaches here: the value is beyond the format.
    return Store(out, kIntegerBit, kMaxExponent, negative);
  }
  exponent = 0;
  const uint64_t significand = uint64_t(std::ldexp(magnitude, kDenormalShift));
  Store(out, significand, exponent, negative);
}

bool DecodeExtended(const uint8_t* in, Real& x) {
  uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = (significand << 8) | in[i];
  const unsigned top = unsigned(in[8]) | (unsigned(in[9]) << 8);
  const bool negative = (top & 0x8000u) != 0;
  const int exponent = int(top & 0x7fffu);
  const bool integerBit = (significand & kIntegerBit) != 0;
  Real value = 0;
  if (exponent == 0) {
    if (integerBit) return false;  // pseudo-denormal
    value = std::ldexp(Real(significand), -kDenormalShift);
  } else if (!integerBit) {
    return false;  // unnormal, pseudo-infinity or pseudo-NaN
  } else if (exponent == kMaxExponent) {
    value = significand == kIntegerBit ? std::numeric_limits<Real>::infinity()
                                       : std::numeric_limits<Real>::quiet_NaN();
  } else {
    // The significand is read as a whole number, 2^63 times too large, so 63 comes off the
    // exponent: 2^63 with exponent 16383 gives 2^0 = 1.
    value = std::ldexp(Real(significand), exponent - kBias - 63);
  }
  // Negation also restores the sign of a zero.
  x = negative ? -value : value;
  return true;
}

}  // namespace tabulo
