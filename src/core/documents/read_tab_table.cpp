/*
 * Reads tab-separated text and tells a blank cell from a foreign one: a table with gaps gives
 * kBlankCell, which ends the search in ReadPastedTable, while kNotThisForm lets the next reader
 * try.
 */
#include "core/documents/table_readers.h"
#include "core/matrix/exact/exact_decimal.h"

namespace tabulo {

TableRead ReadTabTable(std::string_view text, CellTable& out) {
  if (text.find('\t') == std::string_view::npos) return TableRead::kNotThisForm;
  CellTable table;
  bool blank = false;
  for (std::string_view line : TextLines(text)) {
    std::vector<std::string> row;
    for (std::string_view part : SplitAt(line, '\t')) {
      std::string cell = CleanCell(part, true);
      // A blank is only noted here, because a later cell that is no number still makes the text
      // kNotThisForm.
      if (cell.empty())
        blank = true;
      else if (!IsCellNumber(cell))
        return TableRead::kNotThisForm;
      row.push_back(std::move(cell));
    }
    if (!AddRow(table, std::move(row))) return TableRead::kNotThisForm;
  }
  if (table.rows == 0) return TableRead::kNotThisForm;
  if (blank) return TableRead::kBlankCell;
  out = std::move(table);
  return TableRead::kTable;
}

}  // namespace tabulo
