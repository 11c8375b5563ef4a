#include "core/analysis/solve.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/matrix/real/elimination.h"

namespace tabulo {
namespace {

// The letter and size checks of both modes, in the order that decides which status is shown.
Status CheckLetters(const SolveRequest& q) {
  Status s = kOk;
  if (q.mLetter == q.xLetter) s = kInconsistent;
  if (!q.m) s = kMatrixNotFound;
  if (!q.zeros && !q.b) s = kMatrixNotFound;
  if (s == kOk && !q.zeros) {
    if (q.bLetter == q.mLetter || q.bLetter == q.xLetter || q.b->rows != q.m->rows ||
        q.b->cols != 1) {
      s = kInconsistent;
    }
  }
  return s;
}

// A kernel has at least cols - min(rows, cols) columns; when even that many cannot be a matrix,
// the solver's working room cannot be had either.
bool KernelTooLarge(int64_t cols, int64_t freeColumns) {
  return cols * freeColumns > kMaxEntries;
}

// Steps after solving, shared by both modes: the kernel's letter and what is to be stored.
void Finish(const SolveRequest& q, int32_t cols, SolveResult& out) {
  if (out.status != kOk) return;
  out.storeKernel = out.rank < cols;
  if (out.storeKernel && (q.kLetter == q.xLetter || q.kLetter == q.mLetter)) {
    out.status = kInconsistent;
  }
  if (out.storeKernel && KernelTooLarge(cols, cols - out.rank)) out.status = kNoMemory;
  if (out.status != kOk) out = SolveResult{out.status, 0, {}, false, {}};
}

Status SolveNumeric(const SolveRequest& q, SolveResult& out) {
  const TMatData& m = *q.m;
  const int32_t rows = m.rows, cols = m.cols;
  if (KernelTooLarge(cols, cols - std::min(rows, cols))) return kNoMemory;
  std::vector<TCplx> rhs(size_t(rows), CplxZero), x(size_t(cols), CplxZero),
      k(size_t(int64_t(cols) * cols), CplxZero);
  if (!q.zeros) std::copy(q.b->entries.begin(), q.b->entries.end(), rhs.begin());
  Status s = SolveSystem(m.entries.data(), rhs.data(), x.data(), k.data(), rows, cols, out.rank,
                         PivotTol(q.decimals), q.poller);
  if (s != kOk) return s;
  s = MakeMatrix(out.x, m.kind, cols, 1);
  if (s != kOk) return s;
  std::copy(x.begin(), x.end(), out.x.entries.begin());
  if (out.rank < cols) {
    s = MakeMatrix(out.kernel, m.kind, cols, cols - out.rank);
    if (s != kOk) return s;
    std::copy_n(k.begin(), out.kernel.entries.size(), out.kernel.entries.begin());
  }
  return kOk;
}

Status SolveExact(const SolveRequest& q, SolveResult& out) {
  const TMatData& m = *q.m;
  if (KernelTooLarge(m.cols, m.cols - std::min(m.rows, m.cols))) return kNoMemory;
  TMatData rhs;
  Status s = q.zeros ? MakeMatrix(rhs, mkInteger, m.rows, 1) : CopyMatrix(rhs, *q.b);
  if (s != kOk) return s;
  return ExactSolve(q.poller, m, rhs, out.x, out.kernel, out.rank);
}

template <typename Solver>
SolveResult Solve(const SolveRequest& q, Solver solver) {
  SolveResult out;
  out.status = CheckLetters(q);
  if (out.status != kOk) return out;
  try {
    out.status = solver(q, out);
  } catch (const std::bad_alloc&) {
    out.status = kNoMemory;
  }
  Finish(q, q.m->cols, out);
  return out;
}

}  // namespace

SolveResult SolveRealComplex(const SolveRequest& q) {
  return Solve(q, SolveNumeric);
}

SolveResult SolveInteger(const SolveRequest& q) {
  return Solve(q, SolveExact);
}

}  // namespace tabulo
