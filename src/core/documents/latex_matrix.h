#pragma once
#include <cstdint>
#include <string>

#include "core/documents/entry_texts.h"
#include "core/matrix/matrix.h"

// A matrix as a LaTeX (amsmath) environment, for copying into documents and for worked
// solutions.
namespace tabulo {

// The environments by their delimiters: matrix, pmatrix, bmatrix, vmatrix.
enum class LatexDelimiter { kNone, kParentheses, kBrackets, kBars };

// "\begin{bmatrix}" CR LF, one line per row with the entries joined by " & " and ended by
// " \\" (not the last), then "\end{bmatrix}" CR LF. With bar in 1 .. cols - 1 the matrix is
// augmented: an array with a vertical rule before column `bar` (counted from 0), inside
// \left and \right of the delimiter, the same rows. May throw std::bad_alloc.
std::string LatexMatrix(const TMatData& m, const EntryTextFn& entry, LatexDelimiter delimiter,
                        int32_t bar = -1);

}  // namespace tabulo
