#pragma once
#include <string>

#include "core/matrix/entry_format.h"
#include "core/matrix/matrix.h"
#include "core/status.h"

// A matrix as plain-TeX source: one \matrix with one line per row.
namespace tabulo {

enum class TeXDelimiter { kNone = 0, kParentheses = 1, kBrackets = 2, kBars = 3 };
enum class TeXAlignment { kLeft = 0, kCentre = 1, kRight = 2 };

// The options of the export dialog, with its presets.
struct TeXOptions {
  TeXDelimiter delimiter = TeXDelimiter::kParentheses;
  TeXAlignment alignment = TeXAlignment::kLeft;
};

// The TeX text of m into out, each entry as the matrix window shows it in `format`
// (numerators only in an integer matrix), lines ending in CR LF: kOk, or kNoMemory (out
// unchanged).
Status TeXMatrixText(const TMatData& m, const EntryFormat& format, const TeXOptions& options,
                     std::string& out);

// Writes that text to path through a temporary file; false when the file cannot be written
// (any old file is kept).
bool WriteTeXFile(const std::string& path, const TMatData& m, const EntryFormat& format,
                  const TeXOptions& options);

}  // namespace tabulo
