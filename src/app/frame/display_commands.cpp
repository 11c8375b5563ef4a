// The echelon stepper and the row and column operations, both shown in display documents.
#include "app/frame/mat_frame.h"
#include "core/analysis/echelon.h"

namespace tabulo {

Status MatFrame::EchelonStep(int letterIndex, int32_t budget) {
  // The stepper has no integer form; it reads the complex matrices in complex mode.
  MatKind kind = activeKind() == mkComplex ? mkComplex : mkReal;
  if (activeKind() == mkInteger) return kMatrixNotFound;
  const MatrixDocument* source = workspace_.At(kind, letterIndex + 1);
  EchelonRequest request;
  request.matrix = source ? &source->matrix() : nullptr;
  request.letter = LetterName(letterIndex + 1);
  request.editing = source && source->editing;
  request.decimals = source ? source->format.decimals : 3;
  request.budget = budget;
  EchelonResult r = tabulo::EchelonStep(request);
  if (r.status != kOk) return r.status;
  echelon_->title = r.title;
  echelon_->highlightRow = r.highlightRow;
  echelon_->highlightColumn = r.highlightCol;
  echelon_->ReplaceMatrix(std::move(r.display));
  echelon_->hidden = false;
  host_.DocumentChanged(*echelon_);
  return kOk;
}

void MatFrame::SaveEchelonDisplay(int letterIndex) {
  TMatData copy;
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
  TMatData display;
  LineOpList records = opRecords_;
  Status s = LoadLineOpsDisplay(MatrixOf(mkReal, letterIndex), display, records);
  if (s != kOk) {
    ShowError(s);
    return;
  }
  opRecords_ = std::move(records);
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
  Status s = ApplyLineOp(m, opRecords_, op);
  if (s != kOk) {
    ShowError(s);
    return;
  }
  ops_->ReplaceMatrix(std::move(m));
  host_.DocumentChanged(*ops_);
}

void MatFrame::MultiplyLine(const std::string& index, const std::string& factor, bool columns) {
  if (ops_->editing) return ShowError(kNoText111);
  TLineOp op;
  Status s = MultiplyLineRecord(ops_->matrix(), columns, index, factor, ActiveLookup(), op);
  ApplyOperation(s, op);
}

void MatFrame::SwapLines(const std::string& first, const std::string& second, bool columns) {
  if (ops_->editing) return ShowError(kNoText111);
  TLineOp op;
  ApplyOperation(SwapLinesRecord(ops_->matrix(), columns, first, second, op), op);
}

void MatFrame::AddMultipleOfLine(const std::string& source, const std::string& factor,
                                 const std::string& target, bool columns) {
  if (ops_->editing) return ShowError(kNoText111);
  TLineOp op;
  Status s = AddMultipleRecord(ops_->matrix(), columns, source, factor, target, ActiveLookup(), op);
  ApplyOperation(s, op);
}

void MatFrame::UndoOperation() {
  TMatData m = ops_->matrix();
  if (!UndoLineOp(m, opRecords_)) return;
  ops_->ReplaceMatrix(std::move(m));
  host_.DocumentChanged(*ops_);
}

}  // namespace tabulo
