#pragma once
#include <string_view>

#include "core/matrix/matrix.h"

namespace tabulo {

// The kind of matrix file a path names: the text behind its last dot, exactly three characters,
// compared in capitals with "FMA", "CMA" and "IMA". False for any other path (no dot, another
// length, another extension).
bool MatrixKindOfPath(std::string_view path, MatKind& kind);

}  // namespace tabulo
