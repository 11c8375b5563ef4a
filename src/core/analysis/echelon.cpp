#include "core/analysis/echelon.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/matrix/real/elimination.h"

namespace tabulo {

Status EchelonStepsWatched(TCplx* work, int32_t rows, int32_t cols, int32_t budget, Real t,
                           EchelonWatcher* watcher, Poller* poller, EchelonResult& out) {
  int32_t r = 0, c = 0, k = 0;
  int32_t& pivotRow = out.highlightRow;
  int32_t& pivotCol = out.highlightCol;
  pivotRow = rows, pivotCol = -1;
  // The solver's zero floors, from the columns as they come in: a rounding residue never passes.
  std::vector<Real> zero(size_t(std::max(cols, 0)));
  for (int32_t j = 0; j < cols; ++j) {
    zero[size_t(j)] =
        std::max(t, ZeroFloor(std::min(rows, cols), ColumnScale(work, rows, cols, j)));
  }
  while (r < rows && c < cols && k < budget) {
    const int32_t p = FindPivotRow(work, rows, cols, c, r, zero[size_t(c)]);
    if (p == -1) {
      ++c;
      continue;
    }
    ++k;  // the pivot is shown
    pivotRow = p, pivotCol = c;
    if (k < budget && p > r) {  // the swap
      SwapRows(work, cols, p, r);
      if (watcher) watcher->Swapped(p, r, c, work);
      pivotRow = r;
      ++k;
    }
    if (k < budget) {  // the pivot row divided by the pivot
      if (watcher) watcher->Scaling(r, c, work);
      NormalizePivotRow(work, cols, c, r);
      if (watcher) watcher->Scaled(r, c, work);
      ++k;
    }
    if (k < budget) {  // one step per other row
      const int32_t treated = EliminateColumn(work, rows, cols, c, r, nullptr, budget - k);
      if (watcher) watcher->Eliminated(c, r, treated, work);
      k += treated;
      if (treated == rows - 1) ++r;
      if (r < rows) ++c;
      if (c == cols || r == rows) pivotRow = -1;
    }
    ReportProgress(poller, c, cols);
    if (PollStop(poller, int64_t(rows) * cols)) return kStopped;
  }
  out.finished = r == rows || c == cols;
  return kOk;
}

void EchelonSteps(TCplx* work, int32_t rows, int32_t cols, int32_t budget, Real t,
                  int32_t& pivotRow, int32_t& pivotCol) {
  EchelonResult out;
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
      return EchelonResult{kStopped, {}, {}, -1, -1};
    }
    out.title = std::string(1, q.letter) + " --> " + kEchelonNotes;
  } catch (const std::bad_alloc&) {
    return EchelonResult{kNoMemory, {}, {}, -1, -1};
  }
  return out;
}

}  // namespace tabulo
