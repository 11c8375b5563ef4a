/*
 * Carries a real or complex matrix towards echelon form, a budgeted number of steps at a time. The
 * order of the steps is left to WalkEchelon, which calls back into FloatingSteps for pivot search,
 * swap, scaling, elimination and the stop check. The entries are changed in place, and an optional
 * watcher is told of the changes as they happen. EchelonStep works on a copy of the requested
 * matrix, while the other two entry points alter the caller's array directly.
 */
#include "core/analysis/echelon.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/analysis/echelon_loop.h"
#include "core/matrix/real/elimination.h"

namespace tabulo {

namespace {

// The real and complex arithmetic of the walk, telling the watcher about each change.
class FloatingSteps {
 public:
  FloatingSteps(TCplx* work, int32_t rows, int32_t cols, Real t, EchelonWatcher* watcher,
                Poller* poller)
      : w_(work), rows_(rows), cols_(cols), watcher_(watcher), poller_(poller) {
    // The solver's zero floors, from the columns as they come in: a rounding residue never
    // passes.
    zero_.resize(size_t(std::max(cols, 0)));
    for (int32_t j = 0; j < cols; ++j) {
      // The caller's t is the least threshold a column can get; the floor can only raise it.
      zero_[size_t(j)] =
          std::max(t, ZeroFloor(std::min(rows, cols), ColumnScale(w_, rows, cols, j)));
    }
  }
  int32_t FindPivot(int32_t c, int32_t r) {
    return FindPivotRow(w_, rows_, cols_, c, r, zero_[size_t(c)]);
  }
  void Swap(int32_t p, int32_t r, int32_t c) {
    SwapRows(w_, cols_, p, r);
    if (watcher_) watcher_->Swapped(p, r, c, w_);
  }
  void Normalize(int32_t r, int32_t c) {
    // The watcher is called on both sides of the scaling because the old pivot value is
    // overwritten by it.
    if (watcher_) watcher_->Scaling(r, c, w_);
    NormalizePivotRow(w_, cols_, c, r);
    if (watcher_) watcher_->Scaled(r, c, w_);
  }
  int32_t Eliminate(int32_t c, int32_t r, int32_t budget) {
    const int32_t treated = EliminateColumn(w_, rows_, cols_, c, r, nullptr, budget);
    if (watcher_) watcher_->Eliminated(c, r, treated, w_);
    return treated;
  }
  bool Stop(int32_t c) {
    ReportProgress(poller_, c, cols_);
    // Widened before multiplying: 50000 x 50000 entries would overflow 32 bits.
    return PollStop(poller_, int64_t(rows_) * cols_);
  }

 private:
  TCplx* w_;
  int32_t rows_, cols_;
  EchelonWatcher* watcher_;
  Poller* poller_;
  std::vector<Real> zero_;
};

}  // namespace

Status EchelonStepsWatched(TCplx* work, int32_t rows, int32_t cols, int32_t budget, Real t,
                           EchelonWatcher* watcher, Poller* poller, EchelonResult& out) {
  FloatingSteps steps(work, rows, cols, t, watcher, poller);
  return WalkEchelon(rows, cols, budget, steps, out.highlightRow, out.highlightCol, out.finished);
}

void EchelonSteps(TCplx* work, int32_t rows, int32_t cols, int32_t budget, Real t,
                  int32_t& pivotRow, int32_t& pivotCol) {
  EchelonResult out;
  // With no poller to stop the walk, the returned status is dropped and only the highlighted
  // position is passed on.
  EchelonStepsWatched(work, rows, cols, budget, t, nullptr, nullptr, out);
  pivotRow = out.highlightRow;
  pivotCol = out.highlightCol;
}

EchelonResult EchelonStep(const EchelonRequest& q) {
  EchelonResult out;
  if (!q.matrix || q.matrix->kind == mkInteger) {
    out.status = kMatrixNotFound;
    return out;
  }
  if (q.editing) {
    out.status = kNoText111;
    return out;
  }
  try {
    out.status = CopyMatrix(out.display, *q.matrix);
    if (out.status != kOk) return EchelonResult{out.status, {}, {}, -1, -1};
    TMatData& m = out.display;
    if (EchelonStepsWatched(m.entries.data(), m.rows, m.cols, q.budget, PivotTol(q.decimals),
                            q.watcher, q.poller, out) == kStopped) {
      // A stopped walk may leave the copy half reduced, so a fresh result replaces it, with -1 for
      // both highlights.
      return EchelonResult{kStopped, {}, {}, -1, -1};
    }
    // The letter becomes a string first, since adding a char to a literal would only shift a
    // pointer.
    out.title = std::string(1, q.letter) + " --> " + kEchelonNotes;
  } catch (const std::bad_alloc&) {
    return EchelonResult{kNoMemory, {}, {}, -1, -1};
  }
  return out;
}

}  // namespace tabulo
