#include <cctype>

#include "core/documents/table_readers.h"

namespace tabulo {
namespace {

constexpr std::string_view kEnvironments[] = {"bmatrix", "pmatrix", "vmatrix",     "Bmatrix",
                                              "Vmatrix", "matrix",  "smallmatrix", "array"};

// After the opening brace at `open`, the position just behind its matching closing brace, or
// npos.
size_t BehindGroup(std::string_view text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) return i + 1;
  }
  return std::string_view::npos;
}

// Finds the first known environment: its body between \begin{...} (and an array's column
// list) and \end{...}.
bool FindBody(std::string_view text, std::string_view& body) {
  for (size_t at = text.find("\\begin{"); at != std::string_view::npos;
       at = text.find("\\begin{", at + 1)) {
    for (std::string_view env : kEnvironments) {
      const std::string open = "\\begin{" + std::string(env) + "}";
      if (text.substr(at, open.size()) != open) continue;
      size_t start = at + open.size();
      if (env == "array") {
        while (start < text.size() && text[start] == ' ') ++start;
        if (start < text.size() && text[start] == '[') start = text.find(']', start) + 1;
        if (start == 0 || start >= text.size() || text[start] != '{') return false;
        start = BehindGroup(text, start);
        if (start == std::string_view::npos) return false;
      }
      const size_t end = text.find("\\end{" + std::string(env) + "}", start);
      if (end == std::string_view::npos) return false;
      body = text.substr(start, end - start);
      return true;
    }
  }
  return false;
}

// A cell as a cell number: blanks and \hline dropped, \frac{a}{b} (also \dfrac, \tfrac)
// written a/b. Inside a fraction's braces only plain numbers stand, so a command there (a
// nested \frac included) makes the cell no number, and no text can nest the reading deeper.
std::string CellText(std::string_view cell, bool inFraction = false) {
  std::string out;
  size_t i = 0;
  while (i < cell.size()) {
    const char c = cell[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c == '\\') {
      if (inFraction) return "?";
      size_t name = i + 1;
      while (name < cell.size() && std::isalpha(static_cast<unsigned char>(cell[name]))) ++name;
      const std::string_view word = cell.substr(i + 1, name - i - 1);
      if (word == "hline") {
        i = name;
        continue;
      }
      if (word == "frac" || word == "dfrac" || word == "tfrac") {
        while (name < cell.size() && cell[name] == ' ') ++name;
        const size_t mid = name < cell.size() && cell[name] == '{' ? BehindGroup(cell, name)
                                                                   : std::string_view::npos;
        size_t next = mid;
        while (next < cell.size() && cell[next] == ' ') ++next;
        const size_t end = next < cell.size() && cell[next] == '{' ? BehindGroup(cell, next)
                                                                   : std::string_view::npos;
        if (end == std::string_view::npos) return "?";
        out += CellText(cell.substr(name + 1, mid - name - 2), true) + "/" +
               CellText(cell.substr(next + 1, end - next - 2), true);
        i = end;
        continue;
      }
      return "?";
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace

TableRead ReadLatexMatrix(std::string_view text, CellTable& out) {
  std::string_view body;
  if (!FindBody(text, body)) return TableRead::kNotThisForm;
  std::vector<std::string_view> rows;
  size_t start = 0;
  for (size_t at = body.find("\\\\"); at != std::string_view::npos; at = body.find("\\\\", start)) {
    rows.push_back(body.substr(start, at - start));
    start = at + 2;
    // A spacing argument such as \\[2pt] belongs to the break.
    size_t k = start;
    while (k < body.size() && body[k] == ' ') ++k;
    if (k < body.size() && body[k] == '[') {
      const size_t close = body.find(']', k);
      if (close != std::string_view::npos) start = close + 1;
    }
  }
  rows.push_back(body.substr(start));
  CellTable table;
  for (std::string_view row : rows) {
    if (CellText(row).empty()) continue;  // the break after the last row, or a lone \hline
    std::vector<std::string> cells;
    for (std::string_view part : SplitAt(row, '&'))
      cells.push_back(CleanCell(CellText(part), false));
    if (!AddRow(table, std::move(cells))) return TableRead::kNotThisForm;
  }
  if (!AllNumbers(table)) return TableRead::kNotThisForm;
  out = std::move(table);
  return TableRead::kTable;
}

}  // namespace tabulo
