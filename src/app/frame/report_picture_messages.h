#pragma once
#include "core/status.h"

// The status of a matrix that has no polynomial picture (shown as its entry, 400 + the
// status); the picture's texts are named in resources/ids/ids.txt.
namespace tabulo::picture_msg {

// "a figura do polinômio é para matrizes ..."
inline constexpr Status kNotSquareReal = Status::FromCode(2700);

}  // namespace tabulo::picture_msg
