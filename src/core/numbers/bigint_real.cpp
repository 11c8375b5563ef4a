#include "core/numbers/bigint_real.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tabulo {

Real BigToRealRounded(const TBigInt& x) {
  // The magnitude in base-2^64 limbs, least significant first, then its top 64 significant bits
  // with a sticky bit for everything below them.
  std::vector<uint64_t> limbs(1, 0);
  for (int32_t i = x.top(); i >= 0; --i) {
    unsigned __int128 carry = uint64_t(x.cell(i));
    for (uint64_t& limb : limbs) {
      const unsigned __int128 t = (unsigned __int128)(limb)*TBigInt::kBase + carry;
      limb = uint64_t(t);
      carry = t >> 64;
    }
    if (carry != 0) limbs.push_back(uint64_t(carry));
  }
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
  if (limbs.size() == 1 && limbs[0] == 0) return 0;
  const int lead = __builtin_clzll(limbs.back());
  const size_t top = limbs.size() - 1;
  // bits = the 64 bits from the leading one on, rest = the 64 after them, sticky = any below.
  uint64_t bits = limbs[top] << lead;
  uint64_t rest = 0;  // the 64 bits just below `bits`
  if (top >= 1) {
    bits |= lead ? limbs[top - 1] >> (64 - lead) : 0;
    rest = limbs[top - 1] << lead;
    if (top >= 2) rest |= lead ? limbs[top - 2] >> (64 - lead) : 0;
  }
  bool sticky = top >= 2 && (limbs[top - 2] << lead) != 0;
  for (size_t k = 0; !sticky && top >= 3 && k + 3 <= top; ++k) sticky = limbs[k] != 0;
  const bool half = rest >> 63;
  const bool above = (rest << 1) != 0 || sticky;
  // The 64-bit significand holds bits exactly; round to nearest, ties to even.
  bool roundUp = half && (above || (bits & 1));
  int64_t exponent = int64_t(top) * 64 - lead;  // value = bits * 2^exponent
  if (roundUp) {
    ++bits;
    if (bits == 0) {
      bits = uint64_t(1) << 63;
      ++exponent;
    }
  }
  Real v = std::ldexp(Real(bits), int(exponent > INT32_MAX ? INT32_MAX : exponent));
  return x.negative() ? -v : v;
}

}  // namespace tabulo
