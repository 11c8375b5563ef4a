#include <algorithm>
#include <new>
#include <vector>

#include "core/matrix/real/elimination.h"

namespace tabulo {

namespace {

// Reads the solution off the reduced system: pivot column k (the l-th) takes x from reduced
// b[l] and its kernel coefficients from the negated reduced row l; free column k (the m-th) is
// 0 in x and 1 in its own kernel column.
void FillSolution(const TCplx* m, const TCplx* b, const std::vector<uint8_t>& free, int32_t cols,
                  int32_t rank, TCplx* x, TCplx* k) {
  const int32_t kernelCols = cols - rank;
  std::fill(k, k + int64_t(cols) * cols, CplxZero);
  int32_t l = 0, freeSeen = 0;
  for (int32_t col = 0; col < cols; ++col) {
    TCplx* kRow = k + int64_t(col) * kernelCols;
    if (free[col]) {
      x[col] = CplxZero;
      kRow[freeSeen++] = CplxOne;
      continue;
    }
    x[col] = b[l];
    const TCplx* row = m + int64_t(l) * cols;
    int32_t g = 0;
    for (int32_t f = 0; f < cols; ++f) {
      if (free[f]) kRow[g++] = CplxSub(CplxZero, row[f]);
    }
    ++l;
  }
}

}  // namespace

Status SolveSystem(const TCplx* m, const TCplx* b, TCplx* x, TCplx* k, int32_t rows, int32_t cols,
                   int32_t& rank, Real t, Poller* poller) {
  std::vector<TCplx> w, v;
  std::vector<uint8_t> free;
  std::vector<Real> scale;
  int32_t r = 0;
  try {
    w.assign(m, m + int64_t(rows) * cols);
    v.assign(b, b + rows);
    free.assign(size_t(cols), 1);
    scale.assign(size_t(rows), 0);
    if (ReduceSystem(w.data(), v.data(), rows, cols, t, free.data(), scale.data(), r, poller) ==
        kStopped) {
      return kStopped;
    }
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  Status status = kOk;
  for (int32_t j = r; j < rows; ++j) {
    if (CplxTaxi(v[j]) > ZeroFloor(std::min(rows, cols), scale[size_t(j)])) status = kInconsistent;
  }
  rank = r;
  FillSolution(w.data(), v.data(), free, cols, r, x, k);
  return status;
}

}  // namespace tabulo
