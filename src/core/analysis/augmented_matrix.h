#pragma once
#include "core/matrix/matrix.h"

// The augmented matrices of the worked inverse and the worked system.
namespace tabulo {

// [a | b] of a's kind, or [a | I] when b is null. kIncompatible for a non-square a with the
// identity, for b with another row count or another kind; kNoMemory. out unchanged on failure.
Status AugmentedMatrix(const TMatData& a, const TMatData* b, TMatData& out);

}  // namespace tabulo
