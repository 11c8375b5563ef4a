#pragma once
#include <string_view>

#include "core/documents/cell_table.h"

// One reader per text form a matrix arrives in. Each says whether the text is in its form and,
// when it is, gives the cells; none of them decides what a failed text becomes.
namespace tabulo {

// A spreadsheet copy: lines of cells separated by tabs (at least one tab in the text), a comma
// between digits being a decimal comma.
TableRead ReadTabTable(std::string_view text, CellTable& out);

// Comma-separated values: ";" between cells with decimal commas when the text holds a ";",
// else "," between cells with decimal points. A cell may stand in double quotes.
TableRead ReadCsvTable(std::string_view text, CellTable& out);

// The body of \begin{bmatrix} (pmatrix, vmatrix, Bmatrix, Vmatrix, matrix, smallmatrix, or array
// with its column list) to the matching \end: rows split at \\, cells at &, entries such as
// -3, 2.5 or \frac{2}{3}; \hline lines are skipped.
TableRead ReadLatexMatrix(std::string_view text, CellTable& out);

// A Markdown table: every line starts with "|"; a rule line (---, :--:) under the first line
// makes that line a header, which is skipped.
TableRead ReadMarkdownTable(std::string_view text, CellTable& out);

// One line in brackets: rows split at ";" with cells split at blanks or commas ("[1 2; 3 4]"),
// or a list of bracketed rows ("[[1,2],[3,4]]").
TableRead ReadOneLineMatrix(std::string_view text, CellTable& out);

}  // namespace tabulo
