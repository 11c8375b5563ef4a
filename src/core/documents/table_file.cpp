/*
 * Chooses a table format by file extension and moves matrices between files and memory. Reading
 * loads the text under a size cap and hands it to the CSV or Matrix Market reader; CSV cells pass
 * through a CellTable, whose spelling decides between an integer and a real matrix. Writing builds
 * the whole text first and saves it only when complete, so running out of memory leaves the disk
 * alone.
 */
#include "core/documents/table_file.h"

#include <new>

#include "core/documents/bounded_read.h"
#include "core/documents/cell_table.h"
#include "core/documents/entry_texts.h"
#include "core/documents/file_io.h"
#include "core/documents/matrix_market.h"
#include "core/documents/matrix_text_forms.h"
#include "core/documents/table_readers.h"

namespace tabulo {
namespace {

// Lowers only the path's letters, so extension must be given in lower case. A path that is nothing
// but the extension is refused.
bool EndsWith(const std::string& path, const char* extension) {
  const std::string e = extension;
  if (path.size() <= e.size()) return false;
  for (size_t k = 0; k < e.size(); ++k) {
    char c = path[path.size() - e.size() + k];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != e[k]) return false;
  }
  return true;
}

// Integers and fractions only: no decimal point, no exponent.
bool ExactCells(const CellTable& table) {
  // One cell such as "2.0" or "1e3" makes the whole matrix real, while "-3" and "1/2" keep it
  // exact.
  for (const std::string& cell : table.cells)
    if (cell.find_first_of(".eE") != std::string::npos) return false;
  return true;
}

Status ReadCsv(Poller* poller, const std::string& text, TMatData& out) {
  CellTable table;
  if (ReadCsvTable(text, table) != TableRead::kTable) {
    // A file of one column has no separator at all.
    for (std::string_view line : TextLines(text)) {
      std::vector<std::string> row{CleanCell(line, false)};
      if (!AddRow(table, std::move(row))) return kCannotOpen;
    }
    // Without a separator, lines of prose would also form one column, so the cells must pass
    // AllNumbers too.
    if (!AllNumbers(table)) return kCannotOpen;
  }
  return TableToMatrix(poller, table, ExactCells(table) ? mkInteger : mkReal, out);
}

}  // namespace

bool IsMatrixMarketPath(const std::string& path) {
  return EndsWith(path, ".mtx");
}

Status ReadTableFile(Poller* poller, const std::string& path, TMatData& out) {
  const bool csv = EndsWith(path, ".csv");
  if (!csv && !IsMatrixMarketPath(path)) return kCannotOpen;
  std::string text;
  if (Status s = ReadRegularFile(path, kMaxTableFileBytes, text); s != kOk) return s;
  return csv ? ReadCsv(poller, text, out) : ReadMatrixMarket(text, out);
}

Status WriteCsvFile(const std::string& path, const TMatData& m, bool decimalComma) {
  std::string text;
  try {
    EntryTextFn full = FullEntries();
    EntryTextFn entry = full;
    // With commas inside the numbers, ";" has to separate the cells: 2.5 and 3 become "2,5;3".
    if (decimalComma)
      entry = [full](const TMatData& matrix, int64_t index) {
        std::string t = full(matrix, index);
        for (char& c : t)
          if (c == '.') c = ',';
        return t;
      };
    text = DelimitedText(m, entry, decimalComma ? ';' : ',');
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return SaveFileSafely(path, text) ? kOk : kCannotSave;
}

Status WriteMatrixMarketFile(const std::string& path, const TMatData& m) {
  std::string text;
  try {
    int64_t nonZero = 0;
    for (int64_t i = 0; i < m.count(); ++i)
      nonZero += m.kind == mkInteger
                     ? !BigIsZero(m.integers[size_t(i)])
                     : (m.entries[size_t(i)].re != 0 || m.entries[size_t(i)].im != 0);
    // A 3 x 3 matrix with 3 non-zero entries gives 9 <= 9 and is written as coordinates; with 4 it
    // gives 12 and becomes an array.
    text = MatrixMarketText(m, nonZero * 3 <= m.count());
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return SaveFileSafely(path, text) ? kOk : kCannotSave;
}

}  // namespace tabulo
