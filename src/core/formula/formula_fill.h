#pragma once
#include <string_view>
#include <vector>

#include "core/formula/formula_engine.h"

namespace tabulo {

// The entries of a formula matrix, row-major; entries.size() == rows * cols on success.
struct FormulaFill {
  int rows = 0;
  int cols = 0;
  std::vector<TCplx> entries;
};

// Reads the rows and columns texts as decimal integers, parses the formula and evaluates it
// once per entry with I = (row, 0) and J = (column, 0), counted from 1, row by row. The first
// entry that fails to evaluate ends the fill: it and every later entry stay 0 (still kOk).
// Statuses: kOk; kOutOfRange when rows or cols < 1 or rows * cols > 1000000; kNoMemory; the
// parser's status; kStopped when the poller stopped it. On any status but kOk, out is empty.
// I and J keep the last row and column; the tree is released before returning.
Status FillFormula(FormulaEngine& engine, std::string_view rowsText, std::string_view colsText,
                   std::string_view formula, Poller* poller, FormulaFill& out);

}  // namespace tabulo
