#include <cmath>

#include "core/formula/formula_math.h"
#include "core/formula/formula_tokens.h"
#include "core/numbers/real.h"

namespace tabulo {

bool GammaReal(Real x, Real& out) {
  static constexpr Real kC[5] = {0.7125185551707076L, 5.450392255494851L, 0.3310636497758604L,
                                 2.991421067864064L, 0.2154275622150661L};
  const Real pi = FmlaPi();
  out = 1;
  if (!std::isfinite(x)) return false;
  int32_t n = RoundToInt(x);
  bool pole = (n <= 0 && std::fabs(x - n) < 0.001L) || std::fabs(x) < ZeroTol;
  bool reflected = x < 0;
  Real r = 0;
  if (reflected) {
    Real s = std::sin(pi * x);
    if (std::fabs(s) < ZeroTol) pole = true;
    if (!pole) r = (1 - x) * pi / s;
    x = 2 - x;
  }
  Real e = x + 5.5L;
  Real f = e * std::log(e) - e;
  if (std::fabs(f) < ExpLimit && !pole) {
    out = std::exp(f) / (x * (x + 1) * (x + 2) * (x + 3) * (x + 4) * (x + 5));
  } else {
    pole = true;
  }
  Real h = 0;
  for (int k = 4; k >= 0; --k) h = 1 / (kC[k] * e + h);
  out = std::sqrt(2 * kPi) * out / (1 + 1 / (24 * e + h - 0.5L));
  if (reflected) out = r / out;
  return !pole;
}

}  // namespace tabulo
