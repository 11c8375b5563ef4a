// The structural edits of a matrix document and their undo.
#include <new>

#include "app/document/element_blocks.h"
#include "app/document/matrix_document.h"

namespace tabulo {
namespace {

// Calls f with the element array of the matrix's kind.
template <class F>
void WithElements(TMatData& m, F&& f) {
  // An integer matrix keeps its values in integers, the other kinds in entries. f therefore has to
  // accept both vector types, which is why the callers pass generic lambdas.
  if (m.kind == mkInteger)
    f(m.integers);
  else
    f(m.entries);
}

// The saved values of a record that match an element array.
std::vector<TCplx>& SavedOf(UndoRecord& r, const std::vector<TCplx>&) {
  return r.entries;
}
// The second argument is there for its type alone: overload resolution lets a generic lambda reach
// the saved vector that matches the array it was given, without testing the kind again.
std::vector<TBigInt>& SavedOf(UndoRecord& r, const std::vector<TBigInt>&) {
  return r.integers;
}

bool InRange(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

// Whether a record can be performed on m. A result put in with ReplaceMatrix keeps the stack,
// and a record made for another size may point outside the new matrix.
bool RecordFits(const UndoRecord& r, const TMatData& m) {
  // Only the vector of the matrix's own kind is counted, so a record with its values in the other
  // vector counts as holding none.
  const size_t saved = m.kind == mkInteger ? r.integers.size() : r.entries.size();
  const int32_t span = r.second - r.first + 1;
  // An integer array holds one element after its rows * cols numerators, the denominator,
  // addressed as row m.rows, column 0. In a 2 by 3 matrix that is index 2 * 3 + 0 = 6.
  const int32_t lastRow = m.kind == mkInteger ? m.rows : m.rows - 1;  // the denominator's row
  switch (r.kind) {
    case kUndoEntry:
      if (saved != 1 || !InRange(r.first, 0, lastRow)) return false;
      if (r.first < m.rows) return InRange(r.second, 0, m.cols - 1);
      // The denominator's place, which a numerator saved for another size may now name.
      return r.second == 0 && !BigIsZero(r.integers[0]) && !r.integers[0].negative();
    case kUndoDeletedRows:
      // first may equal m.rows, because deleted last rows go back after the present end. The saved
      // count ties the record to the width: two rows of three columns saved 6 values, and if the
      // matrix now has four columns, 8 would be needed and the record does not fit.
      return span >= 1 && InRange(r.first, 0, m.rows) && saved == size_t(span) * size_t(m.cols);
    case kUndoDeletedColumns:
      return span >= 1 && InRange(r.first, 0, m.cols) && saved == size_t(span) * size_t(m.rows);
    case kUndoInsertedRow:
      // Undoing an insertion erases a row, so at least one other row must exist for the matrix not
      // to become empty.
      return m.rows > 1 && InRange(r.first, 0, m.rows - 1);
    case kUndoInsertedColumn:
      return m.cols > 1 && InRange(r.first, 0, m.cols - 1);
    case kUndoMatrix:
      // This record brings its own size, so the present size does not matter. Only its values must
      // fill that size: an old 2 by 3 integer matrix needs 7, the denominator included.
      return r.first >= 1 && r.second >= 1 &&
             saved == size_t(r.first) * size_t(r.second) + (m.kind == mkInteger ? 1 : 0);
    case kUndoSwappedColumns:
      return InRange(r.first, 0, m.cols - 1) && InRange(r.second, 0, m.cols - 1);
    case kUndoSwappedRows:
      return InRange(r.first, 0, m.rows - 1) && InRange(r.second, 0, m.rows - 1);
  }
  return false;
}

}  // namespace

// Must be called before the matrix changes, since it copies the values the edit is about to
// destroy. False means memory ran out and the stack is as it was; a caller whose edit fails after
// a true result has to pop the record itself.
bool MatrixDocument::PushUndo(UndoKind kind, int32_t first, int32_t second) {
  try {
    UndoRecord record{kind, first, second, {}, {}};
    TMatData& m = matrix_;
    auto save = [&](auto& v) {
      auto& saved = SavedOf(record, v);
      switch (kind) {
        case kUndoEntry:
          saved.push_back(v[size_t(first) * m.cols + second]);
          break;
        case kUndoDeletedRows:
          saved = blocks::CopyRows(v, m.cols, first, second);
          break;
        case kUndoDeletedColumns:
          saved = blocks::CopyColumns(v, m.rows, m.cols, first, second);
          break;
        case kUndoMatrix:
          saved = v;
          break;
        // Insertions and swaps are undone from their positions alone, so no values are saved.
        default:
          break;
      }
    };
    WithElements(m, save);
    undo_.push_back(std::move(record));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void MatrixDocument::Undo() {
  if (undo_.empty()) return;
  UndoRecord r = std::move(undo_.back());
  // Popping keeps the stack's capacity, so the push_back in the handler below needs no new memory
  // and can put the record back even when memory has run out.
  undo_.pop_back();
  TMatData& m = matrix_;
  // Dropped unperformed: applying it would reach outside the matrix.
  if (!RecordFits(r, m)) return;
  try {
    auto restore = [&](auto& v) {
      auto& saved = SavedOf(r, v);
      switch (r.kind) {
        case kUndoEntry:
          v[size_t(r.first) * m.cols + r.second] = std::move(saved[0]);
          break;
        case kUndoDeletedRows:
          // The array is changed before the size, here and in the cases below: the block functions
          // need the size the array still has, and an exception leaves rows and cols unchanged.
          blocks::InsertRows(v, m.cols, r.first, saved);
          m.rows += r.second - r.first + 1;
          break;
        case kUndoDeletedColumns:
          blocks::InsertColumns(v, m.rows, m.cols, r.first, saved);
          m.cols += r.second - r.first + 1;
          break;
        case kUndoInsertedRow:
          blocks::EraseRows(v, m.cols, r.first, r.first);
          --m.rows;
          break;
        case kUndoInsertedColumn:
          blocks::EraseColumns(v, m.rows, m.cols, r.first, r.first);
          --m.cols;
          break;
        case kUndoMatrix:
          // The old array comes back whole, with its denominator if it has one. The kind is not
          // part of the record, because Resize keeps it.
          v = std::move(saved);
          m.rows = r.first;
          m.cols = r.second;
          break;
        // A swap is its own inverse, so the same two positions are exchanged again.
        case kUndoSwappedColumns:
          blocks::SwapColumns(v, m.rows, m.cols, r.first, r.second);
          break;
        case kUndoSwappedRows:
          blocks::SwapRows(v, m.cols, r.first, r.second);
          break;
      }
    };
    WithElements(m, restore);
  } catch (const std::bad_alloc&) {
    // The record could not be applied; keep it so that nothing is lost.
    undo_.push_back(std::move(r));
    return;
  }
  // One call serves all kinds of record, so it passes true as the edits that change the size do,
  // even after an undone swap.
  Relayout(true);
}

Status MatrixDocument::Resize(int32_t rows, int32_t columns) {
  // The product is taken in 64 bits: 65536 * 65536 would overflow int32_t before it could be
  // compared with the limit.
  if (rows < 1 || columns < 1 || int64_t(rows) * columns > kMaxEntries) return kOutOfRange;
  TMatData fresh;
  // The new matrix is made before the undo record, so a failure here leaves both the matrix and
  // the stack untouched. No old entries are carried over; they live on only in the record.
  if (MakeMatrix(fresh, kind(), rows, columns) != kOk) return kOutOfRange;
  if (!PushUndo(kUndoMatrix, matrix_.rows, matrix_.cols)) return kNoMemory;
  matrix_ = std::move(fresh);
  Relayout(true);
  return kOk;
}

Status MatrixDocument::DeleteRows(int32_t from, int32_t to) {
  if (!InRange(from, 1, matrix_.rows) || !InRange(to, 1, matrix_.rows)) return kOutOfRange;
  // The bounds may come in either order and become 0-based and inclusive: from 4 to 2 gives lo = 1
  // and hi = 3, and hi - lo + 1 = 3 rows go.
  int32_t lo = std::min(from, to) - 1, hi = std::max(from, to) - 1;
  if (lo == 0 && hi == matrix_.rows - 1) return kAtLeastOne;
  if (!PushUndo(kUndoDeletedRows, lo, hi)) return kNoMemory;
  WithElements(matrix_, [&](auto& v) { blocks::EraseRows(v, matrix_.cols, lo, hi); });
  matrix_.rows -= hi - lo + 1;
  Relayout(true);
  return kOk;
}

Status MatrixDocument::DeleteColumns(int32_t from, int32_t to) {
  if (!InRange(from, 1, matrix_.cols) || !InRange(to, 1, matrix_.cols)) return kOutOfRange;
  int32_t lo = std::min(from, to) - 1, hi = std::max(from, to) - 1;
  if (lo == 0 && hi == matrix_.cols - 1) return kAtLeastOne;
  if (!PushUndo(kUndoDeletedColumns, lo, hi)) return kNoMemory;
  try {
    WithElements(matrix_,
                 [&](auto& v) { blocks::EraseColumns(v, matrix_.rows, matrix_.cols, lo, hi); });
  } catch (const std::bad_alloc&) {
    // The record was pushed before the edit. Left there, it would make the next Undo insert
    // columns that were never deleted.
    undo_.pop_back();
    return kNoMemory;
  }
  matrix_.cols -= hi - lo + 1;
  Relayout(true);
  return kOk;
}

Status MatrixDocument::InsertRow(int32_t at) {
  // A position one past the last row is allowed and appends.
  if (!InRange(at, 1, matrix_.rows + 1)) return kOutOfRange;
  if (int64_t(matrix_.rows + 1) * matrix_.cols > kMaxEntries) return kOutOfRange;
  if (!PushUndo(kUndoInsertedRow, at - 1, at - 1)) return kNoMemory;
  try {
    WithElements(matrix_, [&](auto& v) {
      using T = typename std::decay_t<decltype(v)>::value_type;
      // The new row is made of value-initialized elements of the array's own type, one for each
      // column.
      blocks::InsertRows(v, matrix_.cols, at - 1, std::vector<T>(size_t(matrix_.cols)));
    });
  } catch (const std::bad_alloc&) {
    undo_.pop_back();
    return kNoMemory;
  }
  ++matrix_.rows;
  Relayout(true);
  return kOk;
}

Status MatrixDocument::InsertColumn(int32_t at) {
  if (!InRange(at, 1, matrix_.cols + 1)) return kOutOfRange;
  if (int64_t(matrix_.cols + 1) * matrix_.rows > kMaxEntries) return kOutOfRange;
  if (!PushUndo(kUndoInsertedColumn, at - 1, at - 1)) return kNoMemory;
  try {
    WithElements(matrix_, [&](auto& v) {
      using T = typename std::decay_t<decltype(v)>::value_type;
      // The old column count is passed, as the array still has that width; cols grows only after
      // the insertion succeeded.
      blocks::InsertColumns(v, matrix_.rows, matrix_.cols, at - 1,
                            std::vector<T>(size_t(matrix_.rows)));
    });
  } catch (const std::bad_alloc&) {
    undo_.pop_back();
    return kNoMemory;
  }
  ++matrix_.cols;
  Relayout(true);
  return kOk;
}

Status MatrixDocument::SwapRows(int32_t a, int32_t b) {
  // Swapping a row with itself is refused, which also keeps a step without effect off the undo
  // stack.
  if (!InRange(a, 1, matrix_.rows) || !InRange(b, 1, matrix_.rows) || a == b) return kOutOfRange;
  if (!PushUndo(kUndoSwappedRows, a - 1, b - 1)) return kNoMemory;
  WithElements(matrix_, [&](auto& v) { blocks::SwapRows(v, matrix_.cols, a - 1, b - 1); });
  Relayout(false);
  return kOk;
}

Status MatrixDocument::SwapColumns(int32_t a, int32_t b) {
  if (!InRange(a, 1, matrix_.cols) || !InRange(b, 1, matrix_.cols) || a == b) return kOutOfRange;
  if (!PushUndo(kUndoSwappedColumns, a - 1, b - 1)) return kNoMemory;
  WithElements(matrix_,
               [&](auto& v) { blocks::SwapColumns(v, matrix_.rows, matrix_.cols, a - 1, b - 1); });
  // A swap leaves the size as it was, hence false here where insertions and deletions pass true.
  Relayout(false);
  return kOk;
}

}  // namespace tabulo
