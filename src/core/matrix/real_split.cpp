#include "core/matrix/real_split.h"

#include <cstdint>
#include <cstring>

namespace tabulo {
namespace {

// The split taken on the bits of x, without the x87 unit's slow 80-bit loads and stores; false
// outside the plain case (x normal with 2^-959 <= |x| < 2^1023), where both parts are normal
// doubles.
bool SplitBits(const Real& x, double& hi, double& lo) {
  uint64_t mantissa;
  uint16_t signExponent;
  std::memcpy(&mantissa, &x, sizeof mantissa);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + sizeof mantissa,
              sizeof signExponent);
  const int exponent = (signExponent & 0x7FFF) - 16383;  // |x| = mantissa * 2^(exponent - 63)
  if (exponent < -959 || exponent > 1022 || !(mantissa >> 63)) return false;
  uint64_t high = mantissa >> 11;
  const uint64_t rest = mantissa & 0x7FF;
  const bool up = rest > 0x400 || (rest == 0x400 && (high & 1));
  high += up;
  int highExponent = exponent;
  if (high >> 53) {  // rounded up to the next power of two
    high >>= 1;
    ++highExponent;
  }
  if (highExponent > 1023) return false;
  const uint64_t sign = uint64_t(signExponent >> 15) << 63;
  const uint64_t highBits =
      sign | (uint64_t(highExponent + 1023) << 52) | (high & ((uint64_t(1) << 52) - 1));
  const uint64_t scaleBits = uint64_t(exponent - 63 + 1023) << 52;  // 2^(exponent - 63)
  double scale;
  std::memcpy(&hi, &highBits, sizeof hi);
  std::memcpy(&scale, &scaleBits, sizeof scale);
  const int64_t low = int64_t(rest) - (up ? 0x800 : 0);  // x - hi in units of the scale
  lo = double(sign ? -low : low) * scale;
  return true;
}

}  // namespace

bool SplitReal(Real x, double& hi, double& lo) {
  if (SplitBits(x, hi, lo)) return true;
  hi = double(x);
  lo = double(x - Real(hi));
  return Real(hi) + Real(lo) == x;
}

}  // namespace tabulo
