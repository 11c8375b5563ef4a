// The Solve command of the frame.
#include "app/frame/mat_frame.h"
#include "core/analysis/solve.h"

namespace tabulo {

Status MatFrame::Solve(int mLetter, int bLetter, int xLetter, int kLetter, bool zeros) {
  if (EditInProgress()) return kOk;
  SolveRequest request;
  request.mLetter = mLetter;
  request.bLetter = bLetter;
  request.xLetter = xLetter;
  request.kLetter = kLetter;
  request.zeros = zeros;
  request.m = MatrixOf(activeKind(), mLetter);
  request.b = MatrixOf(activeKind(), bLetter);
  if (const MatrixDocument* m = workspace_.At(activeKind(), mLetter + 1))
    request.decimals = m->format.decimals;
  request.poller = &poller_;
  SolveResult r = activeKind() == mkInteger ? SolveInteger(request) : SolveRealComplex(request);
  if (r.status != kOk) {
    if (r.status > 0) ShowError(r.status);
    return r.status;
  }
  StoreGenerated(activeKind(), xLetter, {kOk, std::move(r.x), kSolutionNotes});
  if (r.storeKernel)
    StoreGenerated(activeKind(), kLetter, {kOk, std::move(r.kernel), kKernelNotes});
  return kOk;
}

}  // namespace tabulo
