#pragma once
#include <cstdint>
#include <vector>

#include "core/matrix/matrix.h"

namespace tabulo {

enum UndoKind : int {
  kUndoEntry = 1,           // first, second: row and column; saved: the old entry
  kUndoDeletedRows = 3,     // first..second: the deleted rows; saved: those rows
  kUndoDeletedColumns = 4,  // first..second: the deleted columns; saved: them, column by column
  kUndoInsertedRow = 5,     // first = second: the inserted row
  kUndoInsertedColumn = 6,  // first = second: the inserted column
  kUndoMatrix = 7,          // first, second: the old size; saved: every old value (and denominator)
  kUndoSwappedColumns = 8,  // first, second: the two columns
  kUndoSwappedRows = 9,     // first, second: the two rows
};

// One step of a matrix document's undo stack. Values are saved in the document's number kind:
// `entries` for real and complex, `integers` for integer matrices.
struct UndoRecord {
  UndoKind kind = kUndoEntry;
  int32_t first = 0;
  int32_t second = 0;
  std::vector<TCplx> entries;
  std::vector<TBigInt> integers;
};

}  // namespace tabulo
