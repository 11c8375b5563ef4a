/*
 * Builds a plain-TeX matrix in memory, wrapping the rows in a matching pair of delimiters, and
 * saves it only when the whole text is ready. Cells are separated by "&" and each row ends in
 * "\cr".
 */
#include "core/documents/tex_export.h"

#include <new>

#include "core/documents/file_io.h"

namespace tabulo {
namespace {

const char* OpeningDelimiter(TeXDelimiter d) {
  switch (d) {
    case TeXDelimiter::kNone:
      return "";
    case TeXDelimiter::kParentheses:
      return "\\left(";
    case TeXDelimiter::kBrackets:
      return "\\left[";
    case TeXDelimiter::kBars:
      return "\\left\\vert";
  }
  return "";
}

// Has to pair with OpeningDelimiter case by case, since TeX demands a \right for each \left.
const char* ClosingDelimiter(TeXDelimiter d) {
  switch (d) {
    case TeXDelimiter::kNone:
      return "";
    case TeXDelimiter::kParentheses:
      return "\\right)";
    case TeXDelimiter::kBrackets:
      return "\\right]";
    case TeXDelimiter::kBars:
      return "\\right\\vert";
  }
  return "";
}

// Plain TeX centres matrix cells with \hfil on both sides; the stronger \hfill overrides it and
// pushes the entry to the opposite side.
void AppendCell(std::string& out, const std::string& entry, TeXAlignment alignment) {
  switch (alignment) {
    case TeXAlignment::kLeft:
      out += entry;
      out += "\\hfill";
      return;
    case TeXAlignment::kCentre:
      out += entry;
      return;
    case TeXAlignment::kRight:
      // The blank ends the control word, so an entry that starts with a letter cannot run into its
      // name.
      out += "\\hfill ";
      out += entry;
      return;
  }
}

}  // namespace

Status TeXMatrixText(const TMatData& m, const EntryFormat& format, const TeXOptions& options,
                     std::string& text) try {
  std::string out = OpeningDelimiter(options.delimiter);
  out += "\\matrix{\r\n";
  for (int32_t i = 0; i < m.rows; ++i) {
    for (int32_t j = 0; j < m.cols; ++j) {
      if (j > 0) out += '&';
      // Entries are stored row by row: in a matrix of 3 columns, row 1, column 2 is index 5.
      AppendCell(out, FormatEntry(m, int64_t(i) * m.cols + j, format), options.alignment);
    }
    out += "\\cr\r\n";
  }
  out += '}';
  out += ClosingDelimiter(options.delimiter);
  out += "\r\n";
  text = std::move(out);
  return kOk;
} catch (const std::bad_alloc&) {
  return kNoMemory;
}

bool WriteTeXFile(const std::string& path, const TMatData& m, const EntryFormat& format,
                  const TeXOptions& options) {
  std::string text;
  // If the text cannot be built, the save is not attempted and the path stays untouched.
  return TeXMatrixText(m, format, options, text) == kOk && SaveFileSafely(path, text);
}

}  // namespace tabulo
