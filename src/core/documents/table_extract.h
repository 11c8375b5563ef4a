#pragma once
#include <string_view>

#include "core/matrix/matrix.h"
#include "core/status.h"

// Reading a real matrix out of any text, as pasting from the clipboard does.
namespace tabulo {

// A number is a run of digits, '-' and '.', read by ParseReal (its longest valid prefix); any
// other character separates numbers. A line feed ends a row that holds a number; lines without
// numbers are skipped. Rows shorter than the longest are filled with 0 on the right.
// kOk with a real matrix in out; kInconsistent when the text holds no number; kNoMemory when
// the matrix cannot be allocated or would exceed kMaxEntries. out is unchanged on failure.
// Runs in time linear in the length of the text.
Status ExtractTable(std::string_view text, TMatData& out);

}  // namespace tabulo
