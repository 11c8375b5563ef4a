#pragma once
#include <string>

#include "core/documents/entry_texts.h"
#include "core/matrix/matrix.h"
#include "core/status.h"

// A matrix as the texts other programs take in: a spreadsheet table, a Markdown table, one
// bracketed line. Lines end in CR LF.
namespace tabulo {

// Entries joined by the separator ('\t' for a spreadsheet, ',' or ';' for CSV), one line a row.
std::string DelimitedText(const TMatData& m, const EntryTextFn& entry, char separator);

// A Markdown table: a header of column numbers, a rule of right-aligned columns, one line a
// row.
std::string MarkdownTable(const TMatData& m, const EntryTextFn& entry);

// "[1 2; 3 4]" with a CR LF.
std::string OneLineMatrix(const TMatData& m, const EntryTextFn& entry);

// The forms of the matrix window's "Copiar como" and the console's copy.
enum class CopyForm { kSheet, kSheetComma, kLatex, kMarkdown, kOneLine };

// The text of m in a form, entries with `decimals` places (integer matrices exact). kOk or
// kNoMemory (out unchanged).
Status CopyFormText(const TMatData& m, int decimals, CopyForm form, std::string& out);

}  // namespace tabulo
