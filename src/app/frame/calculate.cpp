// The Calculate command of the frame.
#include <new>

#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "core/matrix/calc/calc_eval.h"
#include "core/matrix/calc/calc_parse.h"

namespace tabulo {

CalcLookup MatFrame::ActiveLookup() {
  MatKind kind = workKind();
  return [this, kind](char letter) -> const TMatData* {
    MatrixDocument* d = workspace_.At(kind, letter - 'A' + 1);
    return d ? &d->matrix() : nullptr;
  };
}

Status MatFrame::Calculate(int letterIndex, const std::string& text) {
  CommandScope scope(*this);
  if (EditInProgress()) return kOk;
  bool integer = workKind() == mkInteger;
  std::unique_ptr<TCalcNode> tree;
  Status s = ParseCalc(text, integer, tree);
  if (s == kOk) s = EvalCalc(CalcEnv{ActiveLookup(), integer, &poller_}, *tree);
  if (s == kOk && !tree->HoldsMatrix()) s = kNotAMatrix;
  // Every matrix held must be one that a file can hold, as for every other command.
  if (s == kOk && tree->matrix.count() > kMaxEntries) s = kOutOfRange;
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  StoreOutcome out = StoreMatrix(workKind(), letterIndex + 1, std::move(tree->matrix));
  tree.reset();
  // The notes name the calculation even when the user kept the old matrix.
  if (out.document) {
    out.document->notes = text;
    host_.DocumentChanged(*out.document);
  }
  return out.status;
}

}  // namespace tabulo
