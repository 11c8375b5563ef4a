#pragma once
#include <cstdint>

#include "core/status.h"

// The walk of the echelon stepper, shared by its real, complex and exact forms: the steps and
// their count are the same in every mode, only the arithmetic differs.
namespace tabulo {

// Walks a rows x cols array by at most `budget` steps. A step is showing a pivot, the swap that
// brings it up, the division of its row, or the elimination of one other row (even a row that is
// already zero); a column without a pivot costs nothing. `steps` does the arithmetic:
//   int32_t FindPivot(c, r)     the first usable row from r down in column c, or -1;
//   void Swap(p, r, c)          rows p and r exchanged;
//   void Normalize(r, c)        row r divided by its entry in column c;
//   int32_t Eliminate(c, r, n)  column c cleared in at most n rows other than r; returns how many;
//   bool Stop(c)                asked after each pass with the column reached; true stops.
// pivotRow, pivotCol: the cell to highlight afterwards, none when either is -1. finished: every
// row or every column was treated. kOk, or kStopped when steps.Stop said so.
template <typename Steps>
Status WalkEchelon(int32_t rows, int32_t cols, int32_t budget, Steps& steps, int32_t& pivotRow,
                   int32_t& pivotCol, bool& finished) {
  int32_t r = 0, c = 0, k = 0;
  pivotRow = rows, pivotCol = -1;
  while (r < rows && c < cols && k < budget) {
    const int32_t p = steps.FindPivot(c, r);
    if (p == -1) {
      ++c;
      continue;
    }
    ++k;  // the pivot is shown
    pivotRow = p, pivotCol = c;
    if (k < budget && p > r) {  // the swap
      steps.Swap(p, r, c);
      pivotRow = r;
      ++k;
    }
    if (k < budget) {  // the pivot row divided by the pivot
      steps.Normalize(r, c);
      ++k;
    }
    if (k < budget) {  // one step per other row
      const int32_t treated = steps.Eliminate(c, r, budget - k);
      k += treated;
      if (treated == rows - 1) ++r;
      if (r < rows) ++c;
      if (c == cols || r == rows) pivotRow = -1;
    }
    if (steps.Stop(c)) return kStopped;
  }
  finished = r == rows || c == cols;
  return kOk;
}

}  // namespace tabulo
