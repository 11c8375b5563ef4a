/*
 * Reads a matrix written as one bracketed line, its rows either parted by semicolons or each in
 * brackets of its own. ReadOneLineMatrix takes off the outer brackets and collects the rows as
 * views, RowCells cuts each view into cells, and out is filled only once the table has proved
 * regular and numeric.
 */
#include "core/documents/table_readers.h"

namespace tabulo {
namespace {

// The cells of one row, split at blanks and commas.
std::vector<std::string> RowCells(std::string_view row) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : row) {
    if (c == ' ' || c == ',' || c == '\t') {
      // Empty pieces are dropped, so the comma and blank in "1, 2" part two cells, not three.
      if (!cell.empty()) cells.push_back(std::move(cell));
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.empty()) cells.push_back(std::move(cell));
  for (std::string& c : cells) c = CleanCell(c, false);
  return cells;
}

// The bracketed rows of "[1,2],[3,4]": false when anything but commas and blanks stands between
// them.
bool BracketedRows(std::string_view text, std::vector<std::string_view>& rows) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == ',') {
      ++i;
      continue;
    }
    if (c != '[') return false;
    const size_t close = text.find(']', i);
    if (close == std::string_view::npos) return false;
    rows.push_back(text.substr(i + 1, close - i - 1));
    // In "[1,2],[3,4]" the first row closes at 4, so the scan goes on at the comma at 5.
    i = close + 1;
  }
  return !rows.empty();
}

}  // namespace

TableRead ReadOneLineMatrix(std::string_view text, CellTable& out) {
  std::string line = CleanCell(text, false);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']' ||
      line.find('\n') != std::string::npos)
    return TableRead::kNotThisForm;
  // The rows are views into line, which therefore has to outlive them.
  std::string_view inside = std::string_view(line).substr(1, line.size() - 2);
  std::vector<std::string_view> rows;
  if (CleanCell(inside, false).starts_with('[')) {
    if (!BracketedRows(inside, rows)) return TableRead::kNotThisForm;
  } else {
    if (inside.find('[') != std::string_view::npos) return TableRead::kNotThisForm;
    rows = SplitAt(inside, ';');
  }
  CellTable table;
  for (std::string_view row : rows)
    if (!AddRow(table, RowCells(row))) return TableRead::kNotThisForm;
  if (!AllNumbers(table)) return TableRead::kNotThisForm;
  out = std::move(table);
  return TableRead::kTable;
}

}  // namespace tabulo
