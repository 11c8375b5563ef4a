#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// The common ground of the table readers (pasted texts and imported files): a rectangle of cell
// texts, each a cell number in the form IsCellNumber reads ("-1.5", "2/3", "1e-3").
namespace tabulo {

struct CellTable {
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<std::string> cells;  // row by row
};

// What a reader made of a text.
enum class TableRead {
  kNotThisForm,  // the text is not in the reader's form; another reader may try
  kTable,        // the table is in `cells`
  kBlankCell,    // the form is right but a cell is blank
};

// Appends a row; false when its count differs from the rows before or the table would hold
// more than kMaxEntries cells.
bool AddRow(CellTable& table, std::vector<std::string>&& row);

// The cell as the number readers want it: blanks around it dropped, the en dash of CP1252 read
// as a minus, and with decimalComma a comma between two digits read as the decimal point.
std::string CleanCell(std::string_view cell, bool decimalComma);

// The non-blank lines of a text, carriage returns dropped.
std::vector<std::string_view> TextLines(std::string_view text);

// Splits at every separator character.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// True when every cell is a cell number.
bool AllNumbers(const CellTable& table);

// The matrix of a table: real entries, or exact fractions for mkInteger (asking the poller).
// kOk, kNoMemory, kStopped, kOutOfRange (a number beyond the reals, or an exponent too large to
// be read exactly); out unchanged on failure.
Status TableToMatrix(Poller* poller, const CellTable& table, MatKind kind, TMatData& out);

}  // namespace tabulo
