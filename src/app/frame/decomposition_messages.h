#pragma once
#include "core/status.h"

// The status of a missing letter in the decompositions' dialog; their texts are named in
// resources/ids/ids.txt.
namespace tabulo::decomposition_msg {

// Shown as entry 2842, "letra de A a Z esperada".
inline constexpr Status kLetterExpected = Status::FromCode(2442);

}  // namespace tabulo::decomposition_msg
