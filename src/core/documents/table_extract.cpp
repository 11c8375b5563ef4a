/*
 * Turns free text into a matrix by running one scan twice: first to count the rows and find the
 * widest one, then to parse each number into its place. Both passes share Scan, so the second
 * meets the same rows and columns the matrix was sized for.
 */
#include "core/documents/table_extract.h"

#include <new>

#include "core/numbers/real.h"

namespace tabulo {
namespace {

bool InNumber(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Walks the text once, calling number(text, row, column) for each number and counting rows.
template <typename OnNumber>
int64_t Scan(std::string_view text, OnNumber number) {
  int64_t row = 0;
  int64_t column = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (InNumber(c)) {
      const size_t start = i;
      while (i < text.size() && InNumber(text[i])) ++i;
      number(text.substr(start, i - start), row, column);
      ++column;
      continue;
    }
    // For "1 2", an empty line and "3", the empty line adds no row, so 3 gets row 1, column 0.
    if (c == '\n' && column > 0) {
      ++row;
      column = 0;
    }
    ++i;
  }
  return column > 0 ? row + 1 : row;
}

}  // namespace

Status ExtractTable(std::string_view text, TMatData& out) {
  // First pass: measure.
  int64_t columns = 0;
  const int64_t rows = Scan(text, [&](std::string_view, int64_t, int64_t column) {
    if (column + 1 > columns) columns = column + 1;
  });
  if (rows == 0 || columns == 0) return kInconsistent;
  // The factors are bounded before they are multiplied.
  if (rows > kMaxEntries || columns > kMaxEntries || rows * columns > kMaxEntries) return kNoMemory;
  TMatData m;
  if (MakeMatrix(m, mkReal, int32_t(rows), int32_t(columns)) != kOk) return kNoMemory;
  // Second pass: fill.
  try {
    Scan(text, [&](std::string_view number, int64_t row, int64_t column) {
      m.entries[size_t(row * columns + column)].re = ParseReal(number);
    });
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  // Only a fully filled matrix reaches out.
  out = std::move(m);
  return kOk;
}

}  // namespace tabulo
