// The Solve command of the frame.
#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "core/analysis/solve.h"

namespace tabulo {

// Returns kOk also when an open edit stops the command before anything is solved, so kOk alone
// doesn't mean that a solution was stored.
Status MatFrame::Solve(int mLetter, int bLetter, int xLetter, int kLetter, bool zeros) {
  CommandScope scope(*this);
  if (EditInProgress()) return kOk;
  SolveRequest request;
  request.mLetter = mLetter;
  request.bLetter = bLetter;
  request.xLetter = xLetter;
  request.kLetter = kLetter;
  request.zeros = zeros;
  request.m = MatrixOf(workKind(), mLetter);
  request.b = MatrixOf(workKind(), bLetter);
  // Without a document for M the request keeps its own default number of decimals.
  if (const MatrixDocument* m = workspace_.At(workKind(), mLetter + 1))
    request.decimals = m->format.decimals;
  request.poller = &poller_;
  SolveResult r = workKind() == mkInteger ? SolveInteger(request) : SolveRealComplex(request);
  if (r.status != kOk) {
    ShowError(r.status);
    return r.status;
  }
  StoreGenerated(workKind(), xLetter, {kOk, std::move(r.x), kSolutionNotes});
  // The kernel is stored only when the solver asks for it, and after the solution. Errors of the
  // solver have already returned, so a failed solve stores neither.
  if (r.storeKernel) StoreGenerated(workKind(), kLetter, {kOk, std::move(r.kernel), kKernelNotes});
  return kOk;
}

}  // namespace tabulo
