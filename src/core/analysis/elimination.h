#pragma once
#include <cstdint>

#include "core/numbers/cplx.h"
#include "core/status.h"

// Gauss-Jordan elimination on real and complex entry arrays (row-major TCplx, real matrices with
// zero imaginary parts, which every routine keeps zero). The echelon stepper and the Solve
// command show these very steps to students, so the pivot rules are fixed: the first row whose
// entry passes the tolerance wins (no search for the largest), sizes are abs(re) + abs(im), and
// a pivot is inverted with the capped reciprocal below.
namespace tabulo {

// The solver's tolerance for a window showing `decimals` decimals: 0.1 multiplied by 0.1 once
// per decimal, in extended precision (0.1 for 0 decimals, 1e-4 for 3).
Real PivotTol(int decimals);

// 1 / p as the conjugate of p times 1 / (re^2 + im^2), that factor capped at 1e16 when the
// squared magnitude is below ZeroTol. Never fails (a zero p gives 0).
TCplx CappedReciprocal(TCplx p);

// Sum of the n diagonal entries of the n x n array a, added in order from CplxZero.
TCplx MatrixTrace(const TCplx* a, int32_t n);

// p = the inverse of the n x n array a (a is not changed; p must hold n * n entries and must not
// overlap a), det = its determinant. kOk; kDivisionByZero when some column has no pivot above
// ZeroTol (det = CplxZero, p unusable); kNoMemory.
Status InvertMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det);

// InvertMatrix as JordanStep after JordanStep over the full complex arrays: the definition of
// its results. From order kPairedInverseOrder on, InvertMatrix forms the same non-zero numbers
// faster for real matrices (a zero may come out with the other sign there); below it, and for
// complex matrices, it is this routine.
inline constexpr int32_t kPairedInverseOrder = 48;
Status InvertByJordanSteps(const TCplx* a, int32_t n, TCplx* p, TCplx& det);

// One Gauss-Jordan step on column k of the n x n work array w and its companion p: pivot on the
// first row r >= k above ZeroTol, swapping it into row k (det changes sign), multiply det by the
// pivot, normalise row k and clear column k in every other row. False, with nothing changed,
// when column k has no such row.
bool JordanStep(TCplx* w, TCplx* p, int32_t n, int32_t k, TCplx& det);

// The first row r >= s of the rows x cols array m with abs(re) + abs(im) of m[r][c] strictly
// above t, or -1.
int32_t FindPivotRow(const TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t s, Real t);

// Exchanges rows r1 and r2 of an array with cols columns.
void SwapRows(TCplx* m, int32_t cols, int32_t r1, int32_t r2);

// Multiplies the entries of row p right of column c by CappedReciprocal(m[p][c]) and sets the
// pivot itself to exactly CplxOne; entries left of c are not touched.
void NormalizePivotRow(TCplx* m, int32_t cols, int32_t c, int32_t p);

// For the rows i = 0, 1, ... other than p, while fewer than `budget` rows have been treated:
// row i -= m[i][c] * row p right of column c (and b[i] -= m[i][c] * b[p] when b is not null),
// then m[i][c] = CplxZero exactly. A row counts as treated even when its factor is zero.
// Returns the number of rows treated.
int32_t EliminateColumn(TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t p, TCplx* b,
                        int32_t budget);

// The row budget the solver hands to EliminateColumn: in effect unlimited.
inline constexpr int32_t kFullBudget = 100000;

// Pivots column c into row p: FindPivotRow from p with tolerance t, the swap into row p (in m
// and in the one-column b), b[p] times the pivot's capped reciprocal, NormalizePivotRow and
// EliminateColumn with the full budget; b may be null. False, with nothing changed, when no row
// qualifies.
bool PivotStep(TCplx* m, TCplx* b, int32_t rows, int32_t cols, int32_t c, int32_t p, Real t);

// Solves m * x = b for the rows x cols array m and the rows-long column b (neither changed),
// pivoting with tolerance t. rank = the number of pivot columns; x (cols entries) = the particular
// solution with every free variable 0; k (room for cols * cols entries) = the kernel basis: on
// return its first cols * (cols - rank) entries are the cols x (cols - rank) matrix, row by row,
// whose g-th column sets the g-th free variable to 1 (the rest of k is zero). x and k are filled
// even for an inconsistent system. kOk; kInconsistent when a reduced b entry below the rank
// passes ZeroTol; kNoMemory (x, k and rank then unspecified).
Status SolveSystem(const TCplx* m, const TCplx* b, TCplx* x, TCplx* k, int32_t rows, int32_t cols,
                   int32_t& rank, Real t);

}  // namespace tabulo
