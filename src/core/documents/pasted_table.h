#pragma once
#include <string_view>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// The table forms a pasted text is recognised in before the general number extraction: a
// spreadsheet copy, CSV, a LaTeX matrix, a Markdown table, a one-line bracketed matrix.
namespace tabulo {

// Shown as message 2700: a spreadsheet copy with a blank cell.
inline constexpr Status kBlankCell = Status::FromCode(2300);

// Tries the readers in turn (LaTeX, Markdown, one line, tab-separated, CSV). False when the
// text is in none of the forms: the caller then extracts numbers as it always did. True when a
// form was recognised, with status: kOk and the matrix of `kind` (mkInteger: exact fractions;
// any other kind reads reals into a real matrix), kBlankCell, kNoMemory, kStopped or kOutOfRange;
// out is unchanged on failure.
bool ReadPastedTable(Poller* poller, std::string_view text, MatKind kind, TMatData& out,
                     Status& status);

}  // namespace tabulo
