/*
 * Cuts text into lines and parts, cleans cells, gathers them in a rectangular table and converts
 * that to a matrix. AddRow keeps the rectangle intact, which lets TableToMatrix pair cell i with
 * entry i, row by row. AllNumbers tells whether the cells have the form the conversion reads.
 */
#include "core/documents/cell_table.h"

#include <cmath>
#include <new>

#include "core/matrix/exact/exact_decimal.h"

namespace tabulo {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool AddRow(CellTable& table, std::vector<std::string>&& row) {
  if (row.empty()) return false;
  // The first row sets the width. All checks come before the first change, so a refused row leaves
  // the table as it was.
  if (table.rows > 0 && int32_t(row.size()) != table.cols) return false;
  if (int64_t(table.rows + 1) * int64_t(row.size()) > kMaxEntries) return false;
  table.cols = int32_t(row.size());
  ++table.rows;
  for (std::string& cell : row) table.cells.push_back(std::move(cell));
  return true;
}

std::string CleanCell(std::string_view cell, bool decimalComma) {
  size_t begin = 0, end = cell.size();
  while (begin < end && IsBlank(cell[begin])) ++begin;
  while (end > begin && IsBlank(cell[end - 1])) --end;
  std::string out(cell.substr(begin, end - begin));
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\x96') out[i] = '-';
    // Needing a digit on both sides turns "1,5" into "1.5" but leaves ",5" and "1, 2" alone.
    if (decimalComma && out[i] == ',' && i > 0 && i + 1 < out.size() && IsDigit(out[i - 1]) &&
        IsDigit(out[i + 1]))
      out[i] = '.';
  }
  return out;
}

// The lines are views into the text, which must outlive them. Leading blanks of a kept line stay.
std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::string_view line : SplitAt(text, '\n')) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    bool blank = true;
    for (char c : line) blank = blank && IsBlank(c);
    if (!blank) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator is always a part: "a;;b" gives "a", "" and "b", and an empty
  // text gives one empty part.
  parts.push_back(text.substr(start));
  return parts;
}

bool AllNumbers(const CellTable& table) {
  for (const std::string& cell : table.cells)
    if (!IsCellNumber(cell)) return false;
  // An empty table would pass the loop, so it is refused here.
  return !table.cells.empty();
}

Status TableToMatrix(Poller* poller, const CellTable& table, MatKind kind, TMatData& out) {
  const size_t n = table.cells.size();
  try {
    if (kind != mkInteger) {
      TMatData m;
      if (MakeMatrix(m, kind, table.rows, table.cols) != kOk) return kNoMemory;
      for (size_t i = 0; i < n; ++i) {
        m.entries[i].re = ReadRealNumber(table.cells[i]);
        // Entries are filled in a local matrix, so leaving here does not touch out.
        if (!std::isfinite(m.entries[i].re)) return kOutOfRange;
      }
      out = std::move(m);
      return kOk;
    }
    std::vector<TBigInt> num(n), den(n);
    for (size_t i = 0; i < n; ++i) {
      Status s = ReadExactNumber(table.cells[i], num[i], den[i]);
      // The exact reader's kInconsistent is reported as kOutOfRange; its other failures pass
      // through unchanged.
      if (s == kInconsistent) return kOutOfRange;
      if (s != kOk) return s;
    }
    return FractionsToMatrix(poller, table.rows, table.cols, num, den, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
