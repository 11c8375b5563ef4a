#pragma once
#include <string>

#include "core/documents/entry_texts.h"
#include "core/matrix/matrix.h"

// A matrix as a LaTeX (amsmath) environment, for copying into documents.
namespace tabulo {

// The environments by their delimiters: matrix, pmatrix, bmatrix, vmatrix.
enum class LatexDelimiter { kNone, kParentheses, kBrackets, kBars };

// "\begin{bmatrix}" CR LF, one line per row with the entries joined by " & " and ended by
// " \\" (not the last), then "\end{bmatrix}" CR LF. May throw std::bad_alloc.
std::string LatexMatrix(const TMatData& m, const EntryTextFn& entry, LatexDelimiter delimiter);

}  // namespace tabulo
