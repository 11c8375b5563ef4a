/*
 * Builds the texts of the CopyForm choices. CopyFormText pairs a matrix with an entry formatter
 * for the wanted decimals and passes both to one builder; the builders here walk the matrix row by
 * row, ask the formatter for each entry by its flat index and return a new string.
 */
#include "core/documents/matrix_text_forms.h"

#include <new>

#include "core/documents/latex_matrix.h"

namespace tabulo {

std::string DelimitedText(const TMatData& m, const EntryTextFn& entry, char separator) {
  std::string out;
  for (int32_t i = 0; i < m.rows; ++i) {
    for (int32_t j = 0; j < m.cols; ++j) {
      if (j) out += separator;
      // Entries are numbered row after row: with 4 columns, row 1 and column 2 give index 6.
      // Widening i first keeps the product from overflowing 32 bits.
      out += entry(m, int64_t(i) * m.cols + j);
    }
    out += "\r\n";
  }
  return out;
}

std::string MarkdownTable(const TMatData& m, const EntryTextFn& entry) {
  std::string header = "|", rule = "|", rows;
  for (int32_t j = 0; j < m.cols; ++j) {
    header += " " + std::to_string(j + 1) + " |";
    rule += " ---: |";
  }
  for (int32_t i = 0; i < m.rows; ++i) {
    rows += "|";
    for (int32_t j = 0; j < m.cols; ++j) rows += " " + entry(m, int64_t(i) * m.cols + j) + " |";
    rows += "\r\n";
  }
  return header + "\r\n" + rule + "\r\n" + rows;
}

std::string OneLineMatrix(const TMatData& m, const EntryTextFn& entry) {
  std::string out = "[";
  for (int32_t i = 0; i < m.rows; ++i) {
    if (i) out += "; ";
    for (int32_t j = 0; j < m.cols; ++j) out += (j ? " " : "") + entry(m, int64_t(i) * m.cols + j);
  }
  return out + "]\r\n";
}

Status CopyFormText(const TMatData& m, int decimals, CopyForm form, std::string& out) {
  // out is assigned only from a finished string, so a bad_alloc inside a builder leaves its old
  // text.
  try {
    switch (form) {
      case CopyForm::kSheet:
        out = DelimitedText(m, RoundedEntries(decimals, false), '\t');
        break;
      case CopyForm::kSheetComma:
        // The tab stays the separator; only the flag given to RoundedEntries differs from kSheet.
        out = DelimitedText(m, RoundedEntries(decimals, true), '\t');
        break;
      case CopyForm::kLatex:
        out = LatexMatrix(m, LatexEntries(decimals), LatexDelimiter::kBrackets);
        break;
      case CopyForm::kMarkdown:
        out = MarkdownTable(m, RoundedEntries(decimals, false));
        break;
      case CopyForm::kOneLine:
        out = OneLineMatrix(m, RoundedEntries(decimals, false));
        break;
    }
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

}  // namespace tabulo
