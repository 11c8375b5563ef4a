#pragma once
#include <string>

#include "core/matrix/entry_format.h"
#include "core/matrix/matrix.h"
#include "core/status.h"

// A matrix as plain text, the text of the matrix window's external-text command.
namespace tabulo {

// Largest text the export may make, as (field width + 2) x (rows + 1) x columns.
inline constexpr int64_t kMaxExportText = 64000;

// Every entry as the window shows it in `format` (numerators only in an integer matrix),
// padded with blanks on the left to the field width (a longer text is cut), then two blanks;
// CR LF after every row. kOk; kNoRoom when the size measure exceeds kMaxExportText; kNoMemory.
// out is unchanged on failure.
Status ExportMatrixText(const TMatData& m, const EntryFormat& format, std::string& out);

}  // namespace tabulo
