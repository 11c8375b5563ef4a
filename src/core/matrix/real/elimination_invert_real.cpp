#include <algorithm>
#include <cassert>
#include <cmath>
#include <new>
#include <vector>

#include "core/matrix/real/elimination.h"
#include "core/matrix/real/elimination_internal.h"

// Gauss-Jordan inversion of a matrix without imaginary parts, on packed real parts. It takes the
// pivots JordanStep takes (the largest candidate above the column's zero floor) and forms every
// non-zero entry with the very operations JordanStep forms it with: with zero imaginary parts each
// complex product and difference reduces to its real one. Two kinds of work are left out because
// they can only produce zeros: the imaginary parts, and the columns of the companion that are still
// zero. A companion column stays zero until the row holding its identity entry becomes the pivot
// row, so the companion is kept with its columns in the order they come alive and every step
// touches a contiguous prefix of it.
namespace tabulo {
namespace {

struct RealInversion {
  int32_t n = 0;
  std::vector<Real> w;          // the work matrix, row-major
  std::vector<Real> p;          // the companion, columns in the order they came alive
  std::vector<int32_t> unit;    // unit[r]: the column of row r's identity entry
  std::vector<int32_t> column;  // column[c]: the companion column stored at position c
  std::vector<Real> floors;     // per column: its zero floor

  Real* wRow(int32_t i) { return &w[size_t(i) * size_t(n)]; }
  Real* pRow(int32_t i) { return &p[size_t(i) * size_t(n)]; }
};

// FindLargestPivotRow on the packed real parts.
int32_t FindRealPivot(RealInversion& v, int32_t k) {
  int32_t best = -1;
  Real size = v.floors[size_t(k)];
  for (int32_t r = k; r < v.n; ++r) {
    const Real z = CplxTaxi({v.wRow(r)[k], 0});
    if (z > size) best = r, size = z;
  }
  return best;
}

// row[j] -= f * pivot[j] for j in [0, count): the loop every step spends its time in.
void SubtractMultiple(Real* row, const Real* pivot, Real f, int32_t count) {
  for (int32_t j = 0; j < count; ++j) row[j] -= f * pivot[j];
}

bool RealStep(RealInversion& v, int32_t k, TCplx& det) {
  const int32_t n = v.n;
  int32_t r = FindRealPivot(v, k);
  if (r < 0) return false;
  if (r > k) {
    det = CplxSub(CplxZero, det);
    std::swap_ranges(v.wRow(r), v.wRow(r) + n, v.wRow(k));
    std::swap_ranges(v.pRow(r), v.pRow(r) + k, v.pRow(k));
    std::swap(v.unit[size_t(r)], v.unit[size_t(k)]);
  }
  v.column[size_t(k)] = v.unit[size_t(k)];
  Real* wk = v.wRow(k);
  Real* pk = v.pRow(k);
  pk[k] = 1;
  det = CplxMul(det, {wk[k], 0});
  const Real inv = PivotReciprocal({wk[k], 0}).re;
  for (int32_t j = k + 1; j < n; ++j) wk[j] *= inv;
  for (int32_t c = 0; c <= k; ++c) pk[c] *= inv;
  wk[k] = 1;
  for (int32_t i = 0; i < n; ++i) {
    if (i == k) continue;
    Real* wi = v.wRow(i);
    const Real f = wi[k];
    if (f != 0) {
      SubtractMultiple(wi + k + 1, wk + k + 1, f, n - k - 1);
      SubtractMultiple(v.pRow(i), pk, f, k + 1);
    }
    wi[k] = 0;
  }
  return true;
}

}  // namespace

bool IsRealArray(const TCplx* a, int64_t count) {
  return std::all_of(a, a + count, [](const TCplx& z) { return z.im == 0 && std::isfinite(z.re); });
}

Status InvertRealMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det, Poller* poller) {
  assert(ArraysApart(a, p, int64_t(n) * n));
  RealInversion v;
  const size_t count = size_t(n) * size_t(n);
  try {
    v.n = n;
    v.w.resize(count);
    v.p.assign(count, 0);
    v.unit.resize(size_t(n));
    v.column.resize(size_t(n));
    v.floors.resize(size_t(n));
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  for (size_t i = 0; i < count; ++i) v.w[i] = a[i].re;
  for (int32_t i = 0; i < n; ++i) v.unit[size_t(i)] = i;
  InversionFloors(a, n, v.floors.data());
  det = CplxOne;
  for (int32_t k = 0; k < n; ++k) {
    if (!RealStep(v, k, det)) {
      det = CplxZero;
      return kDivisionByZero;
    }
    ReportProgress(poller, k + 1, n);
    if (PollStop(poller, int64_t(n) * n)) return kStopped;
  }
  for (int32_t i = 0; i < n; ++i) {
    const Real* row = v.pRow(i);
    TCplx* out = p + size_t(i) * size_t(n);
    for (int32_t c = 0; c < n; ++c) out[v.column[size_t(c)]] = {row[c], 0};
  }
  return kOk;
}

}  // namespace tabulo
