#pragma once
#include <cstdint>
#include <vector>

#include "core/matrix/matrix.h"

// The big-M simplex tableau of one linear-programming run. Only real parts of the user's
// matrices matter, so the tableau holds plain reals. Rows 0 .. m-1 are the constraints, row m
// the costs and row m + 1 the reduced costs; of the stride 2m + n + 1 columns, the first `used`
// are in use: the n decision variables, then per constraint a slack column or a surplus column
// followed by an artificial one, then the right-hand side (column used - 1).
namespace tabulo {

// The cost of every artificial column.
inline constexpr Real kBigMCost = -5e6L;

struct LpTableau {
  int32_t m = 0;
  int32_t n = 0;
  int32_t stride = 0;
  int32_t used = 0;
  std::vector<Real> t;               // (m + 2) x stride, row-major
  std::vector<int32_t> basicOfRow;   // m entries
  std::vector<int32_t> rowOfColumn;  // stride entries, -1 for a nonbasic column
  std::vector<char> zeroReduced;     // per column: nonbasic with zero reduced cost

  Real& at(int32_t i, int32_t j) { return t[size_t(i) * stride + j]; }
  Real at(int32_t i, int32_t j) const { return t[size_t(i) * stride + j]; }
  int32_t rhs() const { return used - 1; }
};

// Builds the tableau of maximising (or minimising) f x subject to b x <= c (or >= c), x >= 0.
// The problem always becomes a maximisation of the cost row; a row with c[i] < 0 is negated and
// changes kind. The sizes must already fit (b is m x n, f has n columns, c has m rows).
// kOk, or kNoRoom when the tableau cannot be allocated (out is then left empty).
Status BuildTableau(LpTableau& out, const TMatData& f, const TMatData& b, const TMatData& c,
                    bool maximise);

// Recomputes the reduced costs, flags the nonbasic columns whose reduced cost is below
// ReportTol in size, and returns the column with the largest reduced cost above ReportTol
// (lowest index on ties), or -1 when the tableau is optimal.
int32_t ChooseEntering(LpTableau& tab);

// The ratio test on column e: the constraint row with the smallest rhs / t[i][e] among rows with
// t[i][e] > ZeroTol (lowest row on ties, ratios at or above ExpArgLimit never chosen), or -1
// when the column is unbounded.
int32_t ChooseLeaving(const LpTableau& tab, int32_t e);

// One pivot on (r, e): row r is scaled by the capped reciprocal of its pivot and eliminated from
// the other constraint rows; the cost and reduced-cost rows are left alone. e becomes basic in
// row r.
void PivotTableau(LpTableau& tab, int32_t r, int32_t e);

// The decision variables of the current basis: the rhs of the row where each is basic, else 0.
std::vector<Real> TableauSolution(const LpTableau& tab);

}  // namespace tabulo
