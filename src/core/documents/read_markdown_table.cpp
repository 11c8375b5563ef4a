#include "core/documents/table_readers.h"

namespace tabulo {
namespace {

// A line of the table without its outer bars (the closing one may be missing); false when it
// does not start with one.
bool Inside(std::string_view line, std::string& inside) {
  inside = CleanCell(line, false);
  if (inside.empty() || inside.front() != '|') return false;
  inside.erase(0, 1);
  if (!inside.empty() && inside.back() == '|') inside.pop_back();
  return true;
}

// A rule cell: dashes with an optional colon at either end.
bool IsRule(const std::string& cell) {
  size_t begin = cell.empty() || cell.front() != ':' ? 0 : 1;
  size_t end = cell.size() > begin && cell.back() == ':' ? cell.size() - 1 : cell.size();
  if (end <= begin) return false;
  for (size_t i = begin; i < end; ++i)
    if (cell[i] != '-') return false;
  return true;
}

}  // namespace

TableRead ReadMarkdownTable(std::string_view text, CellTable& out) {
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> rules;
  for (std::string_view line : TextLines(text)) {
    std::string inside;
    if (!Inside(line, inside)) return TableRead::kNotThisForm;
    std::vector<std::string> row;
    bool rule = true;
    for (std::string_view part : SplitAt(inside, '|')) {
      row.push_back(CleanCell(part, false));
      rule = rule && IsRule(row.back());
    }
    rows.push_back(std::move(row));
    rules.push_back(rule);
  }
  CellTable table;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rules[r] || (r == 0 && rows.size() > 1 && rules[1])) continue;
    if (!AddRow(table, std::move(rows[r]))) return TableRead::kNotThisForm;
  }
  if (!AllNumbers(table)) return TableRead::kNotThisForm;
  out = std::move(table);
  return TableRead::kTable;
}

}  // namespace tabulo
