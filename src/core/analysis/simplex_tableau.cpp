/*
 * Does the arithmetic of the big-M simplex method on one dense array. BuildTableau lays out m
 * constraint rows, the cost row and a scratch row for reduced costs, with slacks and artificials
 * as the starting basis. ChooseEntering recomputes the reduced costs from the unchanged cost row,
 * ChooseLeaving picks the row, and PivotTableau swaps the basis. basicOfRow and rowOfColumn mirror
 * each other and have to change together.
 */
#include "core/analysis/simplex_tableau.h"

#include <cassert>
#include <new>
#include <stdexcept>

namespace tabulo {
namespace {

Real Abs(Real x) {
  return x < 0 ? -x : x;
}

// Writes the slack, or the surplus and artificial columns, of constraint i from column `next`
// on; returns the next free column.
int32_t AddConstraintColumns(LpTableau& tab, int32_t i, bool atLeast, int32_t next) {
  if (atLeast) {
    tab.at(i, next++) = -1;
    tab.at(i, next) = 1;
    tab.at(tab.m, next) = kBigMCost;
  } else {
    tab.at(i, next) = 1;
  }
  tab.basicOfRow[i] = next;
  tab.rowOfColumn[next] = i;
  return next + 1;
}

Status AllocateTableau(LpTableau& tab, int32_t m, int32_t n) {
  tab.m = m;
  tab.n = n;
  // Room for two extra columns per constraint plus the right side: m = 3 and n = 2 give 9, while
  // slacks alone would use 6.
  tab.stride = 2 * m + n + 1;
  try {
    tab.t.assign(size_t(m + 2) * size_t(tab.stride), 0);
    tab.basicOfRow.assign(m, -1);
    tab.rowOfColumn.assign(tab.stride, -1);
    tab.zeroReduced.assign(tab.stride, 0);
  } catch (const std::bad_alloc&) {
    tab = LpTableau();
    return kNoRoom;
  } catch (const std::length_error&) {
    tab = LpTableau();
    return kNoRoom;
  }
  return kOk;
}

}  // namespace

Status BuildTableau(LpTableau& out, const TMatData& f, const TMatData& b, const TMatData& c,
                    bool maximise) {
  assert(f.rows >= 1 && f.cols == b.cols && c.rows == b.rows && c.cols >= 1);
  const int32_t m = b.rows, n = b.cols;
  if (Status s = AllocateTableau(out, m, n); s != kOk) return s;
  for (int32_t j = 0; j < n; ++j) {
    // Minimising f is done as maximising -f.
    out.at(m, j) = maximise ? f.at(0, j).re : -f.at(0, j).re;
  }
  // Held back because the right-side column follows the last extra column, whose index is known
  // only after the loop.
  std::vector<Real> rhs(m);
  int32_t next = n;
  for (int32_t i = 0; i < m; ++i) {
    // A negative right side is moved to the other side of the inequality.
    const bool flip = c.at(i, 0).re < 0;
    const Real sign = flip ? -1 : 1;
    for (int32_t j = 0; j < n; ++j) out.at(i, j) = sign * b.at(i, j).re;
    rhs[i] = sign * c.at(i, 0).re;
    // Flipping 2x <= -4 gives -2x >= 4, so a flipped <= needs a surplus and an artificial, and a
    // flipped >= just a slack.
    next = AddConstraintColumns(out, i, maximise == flip, next);
  }
  for (int32_t i = 0; i < m; ++i) out.at(i, next) = rhs[i];
  out.used = next + 1;
  return kOk;
}

int32_t ChooseEntering(LpTableau& tab) {
  const int32_t m = tab.m, last = tab.rhs();
  // Row by row, so the tableau is read in memory order; each column still subtracts its terms
  // in row order.
  Real* reduced = &tab.at(m + 1, 0);
  for (int32_t j = 0; j < last; ++j) reduced[j] = tab.at(m, j);
  for (int32_t i = 0; i < m; ++i) {
    const Real cost = tab.at(m, tab.basicOfRow[i]);
    const Real* row = &tab.at(i, 0);
    for (int32_t j = 0; j < last; ++j) reduced[j] -= cost * row[j];
  }
  int32_t best = -1;
  Real bestCost = ReportTol;
  for (int32_t j = 0; j < last; ++j) {
    // Basic columns have zero reduced cost anyway, so they are not marked as alternatives.
    tab.zeroReduced[j] = Abs(reduced[j]) < ReportTol && tab.rowOfColumn[j] < 0;
    if (reduced[j] > bestCost) {
      bestCost = reduced[j];
      best = j;
    }
  }
  return best;
}

// The smallest ratio keeps right sides from going negative: entries 2 and 3 with right sides 8 and
// 9 give 4 and 3, so the second row leaves; pivoting on the first would turn 9 into 9 - 3 * 4 =
// -3. Ties keep the upper row.
int32_t ChooseLeaving(const LpTableau& tab, int32_t e) {
  int32_t best = -1;
  Real bestRatio = ExpArgLimit;
  for (int32_t i = 0; i < tab.m; ++i) {
    const Real a = tab.at(i, e);
    if (!(a > ZeroTol)) continue;
    const Real ratio = tab.at(i, tab.rhs()) / a;
    if (ratio < bestRatio) {
      bestRatio = ratio;
      best = i;
    }
  }
  return best;
}

void PivotTableau(LpTableau& tab, int32_t r, int32_t e) {
  TCplx inverse = CplxZero;
  CplxDiv(CplxOne, TCplx{tab.at(r, e), 0}, inverse);  // the pivot passed the ratio test
  Real* pivotRow = &tab.at(r, 0);
  for (int32_t j = 0; j < tab.used; ++j) pivotRow[j] *= inverse.re;
  for (int32_t i = 0; i < tab.m; ++i) {
    const Real factor = tab.at(i, e);
    if (i == r || factor == 0) continue;
    Real* row = &tab.at(i, 0);
    for (int32_t j = 0; j < tab.used; ++j) row[j] -= factor * pivotRow[j];
  }
  // Has to precede the next line, which overwrites the leaving column's index.
  tab.rowOfColumn[tab.basicOfRow[r]] = -1;
  tab.basicOfRow[r] = e;
  tab.rowOfColumn[e] = r;
}

std::vector<Real> TableauSolution(const LpTableau& tab) {
  std::vector<Real> x(tab.n, 0);
  for (int32_t j = 0; j < tab.n; ++j) {
    if (tab.rowOfColumn[j] >= 0) x[j] = tab.at(tab.rowOfColumn[j], tab.rhs());
  }
  return x;
}

}  // namespace tabulo
