/*
 * Reduces row-major complex arrays by Gauss-Jordan elimination, in place. ReduceSystem measures
 * the columns, then offers each one to PivotStep, which picks a row, swaps it up, normalises it
 * and clears the column elsewhere. The right-hand side b and its error scales bScale go through
 * the same row operations, and their updates must come before the column of m they read is
 * overwritten. The rank doubles as the index of the next pivot row.
 */
#include "core/matrix/real/elimination.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace tabulo {

Real PivotTol(int decimals) {
  Real t = 0.1L;
  for (int i = 0; i < decimals; ++i) t *= 0.1L;
  return t;
}

// With the cap at 1e16, p = 1e-9 has the square 1e-18 and gives 1e7 instead of 1e9. Subtracting
// from 0 keeps a zero imaginary part at +0, where a negation would give -0.
TCplx CappedReciprocal(TCplx p) {
  Real q = p.re * p.re + p.im * p.im;
  Real f = q < ZeroTol ? 1 / ZeroTol : 1 / q;
  return {p.re * f, 0 - p.im * f};
}

// Squaring a tiny or huge p can underflow or overflow although 1 / p is representable. For p =
// 2^-40, e is -40, the scaled value is 1, and scaling back by -e gives 2^40. p must be non-zero,
// since ilogb has no usable exponent for 0.
TCplx PivotReciprocal(TCplx p) {
  const Real q = p.re * p.re + p.im * p.im;
  if (q >= ZeroTol && std::isfinite(q)) return {p.re * (1 / q), 0 - p.im * (1 / q)};
  // Scaled by the power of two of its larger part, p's squared magnitude lies in [1, 4).
  const int e = std::ilogb(std::max(std::fabs(p.re), std::fabs(p.im)));
  const Real re = std::scalbn(p.re, -e), im = std::scalbn(p.im, -e);
  const Real f = 1 / (re * re + im * im);
  return {std::scalbn(re * f, -e), std::scalbn(0 - im * f, -e)};
}

Real ZeroFloor(int32_t order, Real scale) {
  return Real(std::max(order, 1)) * (65536 * kUnitRoundoff) * scale;
}

Real ColumnScale(const TCplx* m, int32_t rows, int32_t cols, int32_t c) {
  assert(c >= 0 && c < cols);
  Real scale = 0;
  for (int32_t r = 0; r < rows; ++r) {
    const Real size = CplxTaxi(m[int64_t(r) * cols + c]);
    // One infinite or NaN entry would otherwise make the column's zero floor useless.
    if (std::isfinite(size)) scale = std::max(scale, size);
  }
  return scale;
}

TCplx MatrixTrace(const TCplx* a, int32_t n) {
  TCplx sum = CplxZero;
  for (int64_t i = 0; i < n; ++i) sum = CplxAdd(sum, a[i * n + i]);
  return sum;
}

int32_t FindPivotRow(const TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t s, Real t) {
  assert(c >= 0 && c < cols);
  for (int32_t r = std::max(s, 0); r < rows; ++r) {
    if (CplxTaxi(m[int64_t(r) * cols + c]) > t) return r;
  }
  return -1;
}

int32_t FindLargestPivotRow(const TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t s,
                            Real t) {
  assert(c >= 0 && c < cols);
  int32_t best = -1;
  Real size = t;
  for (int32_t r = std::max(s, 0); r < rows; ++r) {
    const Real z = CplxTaxi(m[int64_t(r) * cols + c]);
    // The strict comparison keeps the first of equal rows, and passes over NaN because it compares
    // false.
    if (z > size) best = r, size = z;
  }
  return best;
}

void SwapRows(TCplx* m, int32_t cols, int32_t r1, int32_t r2) {
  assert(r1 >= 0 && r2 >= 0);
  // swap_ranges requires ranges that do not overlap, so a row must not be swapped with itself.
  if (r1 == r2) return;
  std::swap_ranges(m + int64_t(r1) * cols, m + int64_t(r1 + 1) * cols, m + int64_t(r2) * cols);
}

void NormalizePivotRow(TCplx* m, int32_t cols, int32_t c, int32_t p) {
  assert(c >= 0 && c < cols && p >= 0);
  TCplx* row = m + int64_t(p) * cols;
  // The reciprocal is taken before row[c] is overwritten with one.
  TCplx inv = PivotReciprocal(row[c]);
  for (int32_t j = c + 1; j < cols; ++j) row[j] = CplxMul(row[j], inv);
  row[c] = CplxOne;
}

// Row p must already be normalised, and b[p] scaled with it, since the factor is the plain entry
// m[i][c] with no division by the pivot.
int32_t EliminateColumn(TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t p, TCplx* b,
                        int32_t budget) {
  assert(c >= 0 && c < cols && p >= 0 && p < rows);
  const TCplx* pivotRow = m + int64_t(p) * cols;
  int32_t treated = 0;
  for (int32_t i = 0; i < rows && treated < budget; ++i) {
    if (i == p) continue;
    TCplx* row = m + int64_t(i) * cols;
    TCplx f = row[c];
    for (int32_t j = c + 1; j < cols; ++j) row[j] = CplxSub(row[j], CplxMul(f, pivotRow[j]));
    if (b) b[i] = CplxSub(b[i], CplxMul(f, b[p]));
    // Stored rather than computed, so no rounding residue stays in the column.
    row[c] = CplxZero;
    ++treated;
  }
  return treated;
}

bool PivotStep(TCplx* m, TCplx* b, int32_t rows, int32_t cols, int32_t c, int32_t p, Real zero,
               Real* bScale, Real columnScale) {
  assert(c >= 0 && c < cols && p >= 0 && p < rows);
  int32_t r = FindLargestPivotRow(m, rows, cols, c, p, zero);
  if (r < 0) return false;
  if (r > p) {
    SwapRows(m, cols, r, p);
    if (b) std::swap(b[r], b[p]);
    if (bScale) std::swap(bScale[r], bScale[p]);
  }
  const TCplx inv = PivotReciprocal(m[int64_t(p) * cols + c]);
  if (b) b[p] = CplxMul(b[p], inv);
  if (bScale) {
    // This must precede the loop, which spreads the scaled value. With a pivot of 4 and bScale[p]
    // = 8 it becomes 2; a row with entry 3 and columnScale 5 then gets at least 5 * 2 = 10.
    bScale[p] *= CplxTaxi(inv);
    for (int32_t i = 0; i < rows; ++i) {
      if (i == p) continue;
      const Real f = std::max(CplxTaxi(m[int64_t(i) * cols + c]), columnScale);
      bScale[i] = std::max(bScale[i], f * bScale[p]);
    }
  }
  // From here column c no longer holds the original pivot and factors, so the work on b[p] and
  // bScale above cannot move below this call.
  NormalizePivotRow(m, cols, c, p);
  EliminateColumn(m, rows, cols, c, p, b, kFullBudget);
  return true;
}

Status ReduceSystem(TCplx* m, TCplx* b, int32_t rows, int32_t cols, Real t, uint8_t* isFree,
                    Real* bScale, int32_t& rank, Poller* poller) {
  const int32_t order = std::min(rows, cols);
  if (bScale) {
    for (int32_t i = 0; i < rows; ++i) bScale[i] = b ? CplxTaxi(b[i]) : 0;
  }
  // The floors come from the original columns, before any step changes them.
  std::vector<Real> scale(size_t(std::max(cols, 0)));
  for (int32_t c = 0; c < cols; ++c) scale[size_t(c)] = ColumnScale(m, rows, cols, c);
  rank = 0;
  for (int32_t c = 0; c < cols; ++c) {
    // For order 3 and scale 100 the floor is about 1.1e-12, so a t of 1e-4 decides; with t = 0 the
    // floor does.
    const Real zero = std::max(t, ZeroFloor(order, scale[size_t(c)]));
    // The rank test comes first because PivotStep asserts that its row exists. A column without a
    // pivot leaves rank alone, so the next column tries the same row.
    const bool pivot =
        rank < rows && PivotStep(m, b, rows, cols, c, rank, zero, bScale, scale[size_t(c)]);
    if (isFree) isFree[c] = !pivot;
    if (pivot) ++rank;
    ReportProgress(poller, c + 1, cols);
    // A pivot step touches every entry of the array; a column without one only its own.
    if (PollStop(poller, pivot ? int64_t(rows) * cols : rows)) return kStopped;
  }
  return kOk;
}

}  // namespace tabulo
