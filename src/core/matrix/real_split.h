#pragma once
#include "core/numbers/cplx.h"

namespace tabulo {

// x == hi + lo exactly with hi the double nearest x (ties to even), or false when no such pair
// exists (x infinite, NaN, outside the double range, or with a low part lost below it). hi and lo
// are written either way.
bool SplitReal(Real x, double& hi, double& lo);

}  // namespace tabulo
