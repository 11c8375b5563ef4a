/*
 * Provides the row operations of Gauss-Jordan elimination, done in place on row-major arrays.
 * PivotStep chains them for one column: find the pivot, swap it up, normalise its row, clear the
 * column in the other rows, with the right-hand side b kept in step.
 */
#include "core/analysis/elimination.h"

#include <algorithm>

namespace tabulo {

Real PivotTol(int decimals) {
  Real t = 0.1L;
  for (int i = 0; i < decimals; ++i) t *= 0.1L;
  return t;
}

// For 3 + 4i, q is 25 and f is 0.04, giving 0.12 - 0.16i. Subtracting from 0 instead of negating
// keeps a zero imaginary part from becoming -0.
TCplx CappedReciprocal(TCplx p) {
  Real q = p.re * p.re + p.im * p.im;
  Real f = q < ZeroTol ? 1 / ZeroTol : 1 / q;
  return {p.re * f, 0 - p.im * f};
}

TCplx MatrixTrace(const TCplx* a, int32_t n) {
  TCplx sum = CplxZero;
  for (int64_t i = 0; i < n; ++i) sum = CplxAdd(sum, a[i * n + i]);
  return sum;
}

int32_t FindPivotRow(const TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t s, Real t) {
  for (int32_t r = std::max(s, 0); r < rows; ++r) {
    if (CplxTaxi(m[int64_t(r) * cols + c]) > t) return r;
  }
  return -1;
}

void SwapRows(TCplx* m, int32_t cols, int32_t r1, int32_t r2) {
  if (r1 == r2) return;
  std::swap_ranges(m + int64_t(r1) * cols, m + int64_t(r1 + 1) * cols, m + int64_t(r2) * cols);
}

void NormalizePivotRow(TCplx* m, int32_t cols, int32_t c, int32_t p) {
  TCplx* row = m + int64_t(p) * cols;
  // Taken before the pivot cell is overwritten with one below.
  TCplx inv = CappedReciprocal(row[c]);
  for (int32_t j = c + 1; j < cols; ++j) row[j] = CplxMul(row[j], inv);
  row[c] = CplxOne;
}

int32_t EliminateColumn(TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t p, TCplx* b,
                        int32_t budget) {
  const TCplx* pivotRow = m + int64_t(p) * cols;
  int32_t treated = 0;
  for (int32_t i = 0; i < rows && treated < budget; ++i) {
    if (i == p) continue;
    TCplx* row = m + int64_t(i) * cols;
    // The factor is not divided by the pivot, so row p must already be normalised for the column
    // to cancel.
    TCplx f = row[c];
    for (int32_t j = c + 1; j < cols; ++j) row[j] = CplxSub(row[j], CplxMul(f, pivotRow[j]));
    if (b) b[i] = CplxSub(b[i], CplxMul(f, b[p]));
    row[c] = CplxZero;
    ++treated;
  }
  return treated;
}

bool PivotStep(TCplx* m, TCplx* b, int32_t rows, int32_t cols, int32_t c, int32_t p, Real t) {
  int32_t r = FindPivotRow(m, rows, cols, c, p, t);
  if (r < 0) return false;
  if (r > p) {
    SwapRows(m, cols, r, p);
    if (b) std::swap(b[r], b[p]);
  }
  // Must come before NormalizePivotRow, which replaces the pivot with 1; b[p] would then stay
  // undivided.
  if (b) b[p] = CplxMul(b[p], CappedReciprocal(m[int64_t(p) * cols + c]));
  NormalizePivotRow(m, cols, c, p);
  EliminateColumn(m, rows, cols, c, p, b, kFullBudget);
  return true;
}

}  // namespace tabulo
