#pragma once
#include <string>

#include "core/numbers/cplx.h"

namespace tabulo {

// The shortest decimal text that ParseReal reads back as exactly x ("0.1", "1e+100", "-2.5");
// x must be finite. Never depends on the locale.
std::string ShortestRealText(Real x);

}  // namespace tabulo
