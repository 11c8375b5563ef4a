#pragma once
#include "core/status.h"

// The status of a matrix that has no geometry picture (shown as its entry, 400 + the status);
// the geometry texts are named in resources/ids/ids.txt.
namespace tabulo::geometry_msg {

// "a geometria é para matrizes 2 x 2 e 3 x 3 ..."
inline constexpr Status kNotSmallSquare = Status::FromCode(2500);

}  // namespace tabulo::geometry_msg
