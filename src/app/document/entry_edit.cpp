// Reading the text typed into an entry of a matrix document.
#include <new>

#include "app/document/matrix_document.h"
#include "core/matrix/entry_text.h"

namespace tabulo {

Status MatrixDocument::EditEntry(int32_t row, int32_t column, const std::string& text) {
  Status s = kind() == mkInteger ? EditInteger(row, column, text) : EditScalar(row, column, text);
  if (s == kOk) {
    changed = true;
  } else {
    StopChain();
  }
  return s;
}

Status MatrixDocument::EditInteger(int32_t row, int32_t column, const std::string& text) {
  TBigInt value;
  Status s = BigFromText(text, value);
  if (s != kOk) return s;
  bool denominator = row == matrix_.rows;
  if (!denominator) {
    if (!PushUndo(kUndoEntry, row, column)) return kNoMemory;
    matrix_.num(row, column) = std::move(value);
    return kOk;
  }
  if (BigIsZero(value)) return kDivisionByZero;
  // A negative denominator is stored positive with every numerator negated, so the fractions
  // keep their values. That touches every entry, so the undo record keeps the whole matrix.
  bool flip = value.negative();
  if (!PushUndo(flip ? kUndoMatrix : kUndoEntry, flip ? matrix_.rows : row,
                flip ? matrix_.cols : 0))
    return kNoMemory;
  if (flip) {
    value.set_negative(false);
    for (int64_t i = 0; i < matrix_.count(); ++i) {
      TBigInt& n = matrix_.integers[size_t(i)];
      if (!BigIsZero(n)) n.set_negative(!n.negative());
    }
  }
  matrix_.denom() = std::move(value);
  return kOk;
}

// Real and complex entries are calculations of one number. The undo record is pushed whatever
// the outcome, so that every attempt can be taken back in order.
Status MatrixDocument::EditScalar(int32_t row, int32_t column, const std::string& text) {
  TCplx value;
  Status s = EvalEntryText(zValue, text, value);
  if (!PushUndo(kUndoEntry, row, column)) return kNoMemory;
  if (s != kOk) return s;
  matrix_.at(row, column) = value;
  return kOk;
}

}  // namespace tabulo
