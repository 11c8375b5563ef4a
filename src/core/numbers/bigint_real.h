#pragma once
#include "core/numbers/bigint.h"
#include "core/numbers/cplx.h"

namespace tabulo {

// The Real nearest to x (ties to even): one rounding from the exact value, not one per cell.
// Beyond the range of Real the result is infinite.
Real BigToRealRounded(const TBigInt& x);

}  // namespace tabulo
