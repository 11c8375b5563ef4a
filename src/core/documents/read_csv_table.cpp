/*
 * Reads text separated by semicolons or commas into a table of cell texts, and fills out only when
 * AddRow has taken each row and AllNumbers accepts the whole.
 */
#include "core/documents/table_readers.h"

namespace tabulo {

TableRead ReadCsvTable(std::string_view text, CellTable& out) {
  // A semicolon anywhere wins over commas, which then stay inside the cells: "1,5;2" splits into
  // "1,5" and "2".
  const bool semicolons = text.find(';') != std::string_view::npos;
  const char separator = semicolons ? ';' : ',';
  if (text.find(separator) == std::string_view::npos) return TableRead::kNotThisForm;
  CellTable table;
  for (std::string_view line : TextLines(text)) {
    std::vector<std::string> row;
    for (std::string_view part : SplitAt(line, separator)) {
      std::string cell = CleanCell(part, semicolons);
      if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = CleanCell(std::string_view(cell).substr(1, cell.size() - 2), semicolons);
      row.push_back(std::move(cell));
    }
    if (!AddRow(table, std::move(row))) return TableRead::kNotThisForm;
  }
  if (!AllNumbers(table)) return TableRead::kNotThisForm;
  out = std::move(table);
  return TableRead::kTable;
}

}  // namespace tabulo
