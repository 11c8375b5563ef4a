#include <cmath>

#include "core/formula/formula_math.h"
#include "core/formula/formula_tokens.h"
#include "core/formula/real_pair.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

// Whether Gamma fails at x: within 0.001 of a pole 0, -1, -2, ..., where the reflection's sine
// of x (with pi rounded to double) vanishes, or where Stirling's exponent e ln e - e, taken at x
// or for a negative x at 2 - x, reaches ExpLimit (above about 861 and below about -859).
bool OutsideGammaDomain(Real x) {
  int32_t n = RoundToInt(x);
  if ((n <= 0 && std::fabs(x - n) < 0.001L) || std::fabs(x) < ZeroTol) return true;
  if (x < 0) {
    if (std::fabs(std::sin(FmlaPi() * x)) < ZeroTol) return true;
    x = 2 - x;
  }
  Real e = x + 5.5L;
  return !(std::fabs(e * std::log(e) - e) < ExpLimit);
}

// (n - 1)! for a whole n >= 1, correctly rounded: the product is carried to about 128 bits, so
// it is exact up to 25! (whose odd part fits the 64-bit significand) and rounded once beyond.
Real WholeGamma(Real n) {
  fmla::RealPair p{1, 0};
  for (Real k = 2; k < n; k += 1) p = fmla::PairProduct(p, {k, 0});
  return p.hi;
}

}  // namespace

bool GammaReal(Real x, Real& out) {
  out = 1;
  if (!std::isfinite(x) || OutsideGammaDomain(x)) return false;
  // The run-time library's Gamma of extended reals is good to a few units in the last place
  // over the whole domain, the reflection of negative arguments included.
  out = x >= 1 && x == std::floor(x) ? WholeGamma(x) : std::tgamma(x);
  return true;
}

}  // namespace tabulo
