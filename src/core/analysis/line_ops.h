#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/matrix/calc/calc_eval.h"
#include "core/matrix/matrix.h"

// Row and column operations on the operations display, with unlimited undo. The display holds a
// copy of a real matrix and the list of the operations applied to it since it was loaded.
namespace tabulo {

enum LineOpKind : int32_t {
  kSwapRowsOp = 0,
  kSwapColumnsOp = 1,
  kMultiplyRowOp = 2,
  kMultiplyColumnOp = 3,
  kAddRowOp = 4,     // row second += factor * row first
  kAddColumnOp = 5,  // column second += factor * column first
};

// One applied operation. Indexes count from 0; second is unused by the multiplications and the
// factor by the swaps.
struct TLineOp {
  int32_t kind = kSwapRowsOp;
  int32_t first = 0;
  int32_t second = 0;
  TCplx factor = CplxZero;
};

// The records of the display, oldest first (the newest is back()).
using LineOpList = std::vector<TLineOp>;

// Changes m by op (complex products and sums). An added entry that is no more than a rounding
// residue of its two terms (ZeroFloor(1, the larger term)) becomes exactly 0. False, with m
// unchanged, when an index lies outside m or the kind is unknown.
bool PerformLineOp(TMatData& m, const TLineOp& op);

// Records op and performs it. A multiplication by a factor with abs(re) + abs(im) below ZeroTol
// is refused silently (kOk, nothing recorded or changed); so is a record that PerformLineOp
// refuses. kOk or kNoMemory (nothing changed).
Status ApplyLineOp(TMatData& m, LineOpList& records, const TLineOp& op);

// Performs the inverse of the newest record (a multiplication by the true reciprocal, an
// addition of the negated factor, the same swap) and drops the record. False when the list is
// empty.
bool UndoLineOp(TMatData& m, LineOpList& records);

// The record of a multiplication of row (column) `index` by `factor`, the texts of the dialog's
// fields: kOutOfRange for an index outside 1 ... the display's rows (columns), then the factor
// calculation's own status (EvalDialogScalar over `lookup`). op is set only on kOk.
Status MultiplyLineRecord(const TMatData& display, bool columns, std::string_view index,
                          std::string_view factor, const CalcLookup& lookup, TLineOp& op);

// The record of a swap: kOutOfRange for an index outside the limit, else kNothingToDo for the
// same row (column) twice.
Status SwapLinesRecord(const TMatData& display, bool columns, std::string_view first,
                       std::string_view second, TLineOp& op);

// The record of target += factor * source: kOutOfRange for an index outside the limit (winning
// over the same row twice), kNothingToDo for source = target, then the factor's status.
Status AddMultipleRecord(const TMatData& display, bool columns, std::string_view source,
                         std::string_view factor, std::string_view target, const CalcLookup& lookup,
                         TLineOp& op);

// Puts a copy of the source (a real matrix) into the display and clears the records, which
// belonged to the matrix shown before. kMatrixNotFound for a missing or non-real source,
// kNoMemory; on failure display and records are unchanged.
Status LoadLineOpsDisplay(const TMatData* source, TMatData& display, LineOpList& records);

}  // namespace tabulo
