#include "core/numbers/shortest_real.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace tabulo {

std::string ShortestRealText(Real x) {
  assert(std::isfinite(x));
  // The run-time's shortest form round-trips through a correctly rounded reading, which
  // ParseReal is.
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

}  // namespace tabulo
