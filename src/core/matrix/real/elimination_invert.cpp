#include <algorithm>
#include <cassert>
#include <new>
#include <vector>

#include "core/matrix/real/elimination.h"
#include "core/matrix/real/elimination_internal.h"

namespace tabulo {

void InversionFloors(const TCplx* a, int32_t n, Real* floors) {
  for (int32_t c = 0; c < n; ++c) floors[c] = ZeroFloor(n, ColumnScale(a, n, n, c));
}

bool JordanStep(TCplx* w, TCplx* p, int32_t n, int32_t k, TCplx& det, Real zero) {
  assert(k >= 0 && k < n);
  int32_t r = FindLargestPivotRow(w, n, n, k, k, zero);
  if (r < 0) return false;
  if (r > k) {
    det = CplxSub(CplxZero, det);
    SwapRows(w, n, r, k);
    SwapRows(p, n, r, k);
  }
  TCplx* wk = w + int64_t(k) * n;
  TCplx* pk = p + int64_t(k) * n;
  det = CplxMul(det, wk[k]);
  TCplx inv = PivotReciprocal(wk[k]);
  for (int32_t j = k + 1; j < n; ++j) wk[j] = CplxMul(wk[j], inv);
  for (int32_t j = 0; j < n; ++j) pk[j] = CplxMul(pk[j], inv);
  wk[k] = CplxOne;
  for (int32_t i = 0; i < n; ++i) {
    if (i == k) continue;
    TCplx* wi = w + int64_t(i) * n;
    TCplx* pi = p + int64_t(i) * n;
    TCplx f = wi[k];
    for (int32_t j = k + 1; j < n; ++j) wi[j] = CplxSub(wi[j], CplxMul(f, wk[j]));
    for (int32_t j = 0; j < n; ++j) pi[j] = CplxSub(pi[j], CplxMul(f, pk[j]));
    wi[k] = CplxZero;
  }
  return true;
}

Status InvertByJordanSteps(const TCplx* a, int32_t n, TCplx* p, TCplx& det, Poller* poller) {
  const int64_t count = int64_t(n) * n;
  std::vector<TCplx> w;
  std::vector<Real> floors;
  try {
    w.assign(a, a + count);
    floors.resize(size_t(n));
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  std::fill(p, p + count, CplxZero);
  for (int64_t i = 0; i < n; ++i) p[i * n + i] = CplxOne;
  InversionFloors(a, n, floors.data());
  det = CplxOne;
  for (int32_t k = 0; k < n; ++k) {
    if (!JordanStep(w.data(), p, n, k, det, floors[size_t(k)])) {
      det = CplxZero;
      return kDivisionByZero;
    }
    ReportProgress(poller, k + 1, n);
    if (PollStop(poller, int64_t(n) * n)) return kStopped;
  }
  return kOk;
}

// A real matrix goes the paired route, or the packed one when a value leaves the double range;
// should any entry there overflow, the complex route runs instead, so that infinities and NaNs
// come out as the complex arithmetic makes them.
Status InvertMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det, Poller* poller) {
  assert(ArraysApart(a, p, int64_t(n) * n));
  const int64_t count = int64_t(n) * n;
  // The faster real routes may give an exact zero the other sign, which the grid shows as
  // "-0.000". Matrices of teaching size, where zeros are common and the time is negligible,
  // take the step-by-step route, so every shown digit and sign is the defined one.
  if (n < kPairedInverseOrder) return InvertByJordanSteps(a, n, p, det, poller);
  if (IsRealArray(a, count)) {
    bool exact = false;
    Status s = InvertPairedMatrix(a, n, p, det, exact, poller);
    // No flag raised there means every value, det too, stayed finite.
    if (s == kNoMemory || s == kStopped || exact) return s;
    s = InvertRealMatrix(a, n, p, det, poller);
    if (s == kNoMemory || s == kStopped ||
        (IsRealArray(&det, 1) && (s != kOk || IsRealArray(p, count))))
      return s;
  }
  return InvertByJordanSteps(a, n, p, det, poller);
}

}  // namespace tabulo
