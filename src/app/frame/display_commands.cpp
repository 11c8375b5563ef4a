// The echelon stepper and the row and column operations, both shown in display documents.
#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "core/analysis/augmented_matrix.h"
#include "core/analysis/echelon.h"
#include "core/analysis/line_ops_exact.h"

namespace tabulo {

// Fills two display documents: echelon_ with a reduction of a workspace matrix, and ops_ with a
// matrix changed by single row and column operations. EchelonStep builds a request, augmented if
// asked for, and updates display and log only when the run succeeds. The operation commands turn
// text fields into a TLineOp, apply it to a copy of the ops_ matrix, then record it and replace
// the display. UndoOperation takes the last step back from both opRecords_ and the operations log,
// so the two have to stay matched.
Status MatFrame::EchelonStep(int letterIndex, int32_t budget) {
  // A run to the end of a large matrix is long: it shows that it is busy and may be stopped.
  CommandScope scope(*this);
  // Complex mode reduces complex matrices, integer mode exact fractions, real mode reals.
  const MatKind kind = workKind();
  const MatrixDocument* source = workspace_.At(kind, letterIndex + 1);
  EchelonRequest request;
  request.letter = LetterName(letterIndex + 1);
  request.editing = source && source->editing;
  // Without a source the request is still built, with 3 decimals and a null matrix, and the status
  // of the run decides the outcome.
  request.decimals = source ? source->format.decimals : 3;
  request.budget = budget;
  request.matrix = source ? &source->matrix() : nullptr;
  request.poller = &poller_;
  StepLog log;
  TMatData augmented;
  if (source && logs_.echelonForm != EchelonForm::kPlain) {
    const bool system = logs_.echelonForm == EchelonForm::kSystem;
    const MatrixDocument* right = system ? workspace_.At(kind, logs_.rightLetter + 1) : nullptr;
    if (system && !right) return kMatrixNotFound;
    if (right && right->editing) return kNoText111;
    const Status s =
        AugmentedMatrix(source->matrix(), right ? &right->matrix() : nullptr, augmented);
    if (s != kOk) {
      ShowError(s);
      return s;
    }
    // The bar stands after the source's own columns: a 3 by 3 matrix with one right-hand column
    // gives 3, and the added column has index 3. A bar of 0 or more also selects the augmented
    // title below.
    log.bar = source->matrix().cols;
    log.rightLetter = right ? LetterName(logs_.rightLetter + 1) : 0;
    // The request keeps only a pointer, so augmented is declared outside this block to live until
    // the run is over.
    request.matrix = &augmented;
  }
  log.letter = request.letter;
  log.decimals = request.decimals;
  EchelonResult r = RunEchelonLogged(request, log);
  // Only locals have been changed up to here, so a failed run leaves the former display and log in
  // place.
  if (r.status != kOk) return r.status;
  echelon_->title = log.bar >= 0 ? AugmentedTitle(log) : r.title;
  echelon_->highlightRow = r.highlightRow;
  echelon_->highlightColumn = r.highlightCol;
  echelon_->integerView = kind == mkInteger ? IntegerView::kFractions : IntegerView::kNumerators;
  echelon_->ReplaceMatrix(std::move(r.display));
  echelon_->hidden = false;
  // Moved last, because the title above is still made from the log.
  logs_.echelon = std::move(log);
  host_.DocumentChanged(*echelon_);
  return kOk;
}

void MatFrame::SaveEchelonDisplay(int letterIndex) {
  TMatData copy;
  // The display keeps its matrix; a copy is what gets stored.
  if (CopyMatrix(copy, echelon_->matrix()) != kOk) {
    ShowError(kNoMemory);
    return;
  }
  // Stored as the kind it holds: in integer mode the display holds integers, and relabelling
  // them as reals would make a matrix without entries.
  const MatKind kind = copy.kind;
  StoreGenerated(kind, letterIndex, {kOk, std::move(copy), kEchelonNotes});
}

void MatFrame::LoadOpsDisplay(int letterIndex) {
  if (ops_->editing) {
    ShowError(kNoText111);
    return;
  }
  // Integer mode works on exact fractions; the other modes on a real matrix.
  const bool exact = activeKind() == mkInteger;
  TMatData display;
  // Matrix and records are prepared in locals, so a failed load leaves the present display and its
  // undo records as they were.
  LineOpList records = opRecords_;
  const TMatData* source = MatrixOf(exact ? mkInteger : mkReal, letterIndex);
  Status s = exact ? source ? CopyMatrix(display, *source) : kMatrixNotFound
                   : LoadLineOpsDisplay(source, display, records);
  if (s != kOk) {
    ShowError(s);
    return;
  }
  // A matrix loaded for exact work starts with no operations to undo.
  if (exact) records.clear();
  opRecords_ = std::move(records);
  // The log needs the loaded matrix, so it is started before display is moved away below.
  StartOpsLog(letterIndex, display);
  ops_->integerView = exact ? IntegerView::kFractions : IntegerView::kNumerators;
  ops_->ReplaceMatrix(std::move(display));
  ops_->hidden = false;
  host_.DocumentChanged(*ops_);
}

void MatFrame::ApplyOperation(Status fieldStatus, const TLineOp& op) {
  if (fieldStatus != kOk) {
    ShowError(fieldStatus);
    return;
  }
  TMatData m = ops_->matrix();
  // An operation can succeed without adding a record. Comparing the counts keeps such a step out
  // of the log, which would otherwise run ahead of the records.
  const size_t before = opRecords_.size();
  Status s = ApplyLineOp(m, opRecords_, op);
  if (s != kOk) {
    ShowError(s);
    return;
  }
  if (opRecords_.size() > before) LogOperation(op, NumberPair(m.kind, op.factor, CplxZero), m);
  ops_->ReplaceMatrix(std::move(m));
  host_.DocumentChanged(*ops_);
}

void MatFrame::ApplyExactOperation(Status fieldStatus, const TLineOp& op,
                                   const std::string& factor) {
  // A swap has no factor, so this 1 stands for it and the factor text is not read.
  Rational f = 1;
  const bool swap = op.kind == kSwapRowsOp || op.kind == kSwapColumnsOp;
  if (fieldStatus == kOk && !swap) fieldStatus = ReadExactFactor(factor, f);
  if (fieldStatus != kOk) {
    ShowError(fieldStatus);
    return;
  }
  // As in real mode, a multiplication by zero is refused without a word.
  if ((op.kind == kMultiplyRowOp || op.kind == kMultiplyColumnOp) && f.IsZero()) return;
  TMatData m = ops_->matrix(), numbers;
  // Each step runs only if the one before succeeded, and the record is added last. A failure
  // therefore leaves opRecords_, the log and the display unchanged, as m is still a copy.
  Status s = PerformExactLineOp(m, op, f);
  if (s == kOk) s = ExactNumberPair(f, numbers);
  if (s == kOk) s = RationalGuard(nullptr, [&] { opRecords_.push_back(op); });
  if (s != kOk) {
    ShowError(s);
    return;
  }
  // The log receives the exact factor in numbers, which UndoOperation later needs to reverse the
  // step.
  LogOperation(op, std::move(numbers), m);
  ops_->ReplaceMatrix(std::move(m));
  host_.DocumentChanged(*ops_);
}

void MatFrame::MultiplyLine(const std::string& index, const std::string& factor, bool columns) {
  if (ops_->editing) return ShowError(kNoText111);
  TLineOp op;
  if (ops_->matrix().kind == mkInteger) {
    // The "1" only satisfies the shared field reader, which here serves to find the line. The real
    // factor text goes to ApplyExactOperation, which reads it as an exact fraction.
    Status s = MultiplyLineRecord(ops_->matrix(), columns, index, "1", ActiveLookup(), op);
    return ApplyExactOperation(s, op, factor);
  }
  Status s = MultiplyLineRecord(ops_->matrix(), columns, index, factor, ActiveLookup(), op);
  ApplyOperation(s, op);
}

void MatFrame::SwapLines(const std::string& first, const std::string& second, bool columns) {
  if (ops_->editing) return ShowError(kNoText111);
  TLineOp op;
  Status s = SwapLinesRecord(ops_->matrix(), columns, first, second, op);
  // The empty factor is never read, since ApplyExactOperation skips the factor of a swap.
  if (ops_->matrix().kind == mkInteger) return ApplyExactOperation(s, op, "");
  ApplyOperation(s, op);
}

void MatFrame::AddMultipleOfLine(const std::string& source, const std::string& factor,
                                 const std::string& target, bool columns) {
  if (ops_->editing) return ShowError(kNoText111);
  TLineOp op;
  if (ops_->matrix().kind == mkInteger) {
    // As in MultiplyLine, "1" holds the factor's place while the two lines are read.
    Status s = AddMultipleRecord(ops_->matrix(), columns, source, "1", target, ActiveLookup(), op);
    return ApplyExactOperation(s, op, factor);
  }
  Status s = AddMultipleRecord(ops_->matrix(), columns, source, factor, target, ActiveLookup(), op);
  ApplyOperation(s, op);
}

void MatFrame::UndoOperation() {
  TMatData m = ops_->matrix();
  if (m.kind == mkInteger) {
    // Exact undo needs both lists: the record names the operation and its lines, but its factor is
    // just the placeholder, so the true one comes from the log step.
    if (opRecords_.empty() || logs_.ops.steps.empty()) return;
    if (UndoExactOperation(opRecords_.back(), logs_.ops.steps.back().numbers, m) != kOk) return;
    // Removed only after the undo succeeded. The other branch hands the whole list to UndoLineOp
    // instead.
    opRecords_.pop_back();
  } else if (!UndoLineOp(m, opRecords_)) {
    return;
  }
  if (!logs_.ops.steps.empty()) {
    // The count is read before the step is dropped: if its matrix has 12 entries, the stored total
    // falls by 12.
    logs_.ops.storedEntries -= logs_.ops.steps.back().after.count();
    logs_.ops.steps.pop_back();
  }
  ops_->ReplaceMatrix(std::move(m));
  host_.DocumentChanged(*ops_);
}

}  // namespace tabulo
