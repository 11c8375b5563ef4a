#pragma once
#include <cstdint>

#include "core/numbers/cplx.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// Gauss-Jordan elimination on real and complex entry arrays (row-major TCplx, real matrices with
// zero imaginary parts, which every routine keeps zero). The size of an entry is its taxicab size
// abs(re) + abs(im), in every pivot choice and zero test.
//
// Two pivot orders. The inversion, the determinant, the solver and the report's rank take the
// candidate of largest size in the column (partial pivoting; the first of equal ones), which
// keeps multipliers at most 1 and rounding small. The echelon stepper keeps the order a student
// works in by hand: the first usable row.
//
// Zero rule. Every value these routines test was formed by elimination from one column of the
// data (a right-hand entry from the right-hand side and the products subtracted from it). Such a
// value counts as zero when its size is at most
//     max(t, order * 2^-48 * scale),
// scale = the largest finite size among the original entries of that column (for a right-hand
// entry: the sizes of the products it was formed from, see PivotStep), order = the number of
// steps that can touch an entry (min(rows, cols)), t = PivotTol where the tolerance of the window
// applies (solver, rank, stepper) and 0 for the inversion. 2^-48 is 2^16 units of roundoff of the
// 80-bit real (2^-64): the residue that an exactly singular integer matrix leaves in a pivot
// grows with the conditioning of the part already reduced; over 20000 random singular integer
// matrices of each order from 2 to 12 (and some of orders 30 and 100) one residue passed
// 2^14 * order * 2^-64 * scale and none the floor, while the pivots of regular integer matrices
// lie many orders of magnitude above it (those of the Hilbert matrices up to order 12 too). A
// matrix that is singular in exact arithmetic is so refused instead of being inverted into noise.
// An accepted pivot is inverted exactly (PivotReciprocal), never with the capped reciprocal.
namespace tabulo {

// The solver's tolerance for a window showing `decimals` decimals: 0.1 multiplied by 0.1 once
// per decimal, in extended precision (0.1 for 0 decimals, 1e-4 for 3).
Real PivotTol(int decimals);

// 1 / p as the conjugate of p times 1 / (re^2 + im^2), that factor capped at 1e16 when the
// squared magnitude is below ZeroTol. Never fails (a zero p gives 0).
TCplx CappedReciprocal(TCplx p);

// 1 / p for a non-zero p: the same numbers as CappedReciprocal where the squared magnitude lies
// between ZeroTol and the largest real, otherwise formed from p scaled by a power of two, so a
// tiny or huge pivot gets its true reciprocal.
TCplx PivotReciprocal(TCplx p);

// The unit roundoff of Real, and the zero floor of the rule above: order * 2^-48 * scale.
inline constexpr Real kUnitRoundoff = 0x1p-64L;
Real ZeroFloor(int32_t order, Real scale);

// The largest finite size abs(re) + abs(im) in column c of the rows x cols array m (0 for none).
Real ColumnScale(const TCplx* m, int32_t rows, int32_t cols, int32_t c);

// Sum of the n diagonal entries of the n x n array a, added in order from CplxZero.
TCplx MatrixTrace(const TCplx* a, int32_t n);

// p = the inverse of the n x n array a (a is not changed; p must hold n * n entries and must not
// overlap a), det = its determinant. kOk; kDivisionByZero when some column has no pivot above
// its zero floor, ZeroFloor(n, ColumnScale of that column of a) (det = CplxZero, p unusable);
// kNoMemory; kStopped when the poller (asked after every step, or panel of steps, which it is
// also told as progress) says stop, p and det then unusable.
Status InvertMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det, Poller* poller = nullptr);

// InvertMatrix as JordanStep after JordanStep over the full complex arrays: the definition of
// its results. From order kPairedInverseOrder on, InvertMatrix forms the same non-zero numbers
// faster for real matrices (a zero may come out with the other sign there); below it, and for
// complex matrices, it is this routine.
inline constexpr int32_t kPairedInverseOrder = 48;
Status InvertByJordanSteps(const TCplx* a, int32_t n, TCplx* p, TCplx& det,
                           Poller* poller = nullptr);

// The zero floors of InvertMatrix, one per column of the n x n array a.
void InversionFloors(const TCplx* a, int32_t n, Real* floors);

// One Gauss-Jordan step on column k of the n x n work array w and its companion p: pivot on the
// row r >= k whose entry in column k is largest and above `zero`, swapping it into row k (det
// changes sign), multiply det by the pivot, normalise row k with PivotReciprocal and clear column
// k in every other row. False, with nothing changed, when column k has no such row.
bool JordanStep(TCplx* w, TCplx* p, int32_t n, int32_t k, TCplx& det, Real zero);

// The first row r >= s of the rows x cols array m with abs(re) + abs(im) of m[r][c] strictly
// above t, or -1.
int32_t FindPivotRow(const TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t s, Real t);

// The row r >= s whose entry in column c has the largest abs(re) + abs(im), the first of equal
// ones, when that size is strictly above t; else -1.
int32_t FindLargestPivotRow(const TCplx* m, int32_t rows, int32_t cols, int32_t c, int32_t s,
                            Real t);

// Exchanges rows r1 and r2 of an array with cols columns.
void SwapRows(TCplx* m, int32_t cols, int32_t r1, int32_t r2);

// Multiplies the entries of row p right of column c by PivotReciprocal(m[p][c]) and sets the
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

// Pivots column c into row p: FindLargestPivotRow from p above `zero`, the swap into row p (in m
// and in the one-column b), b[p] times the pivot's reciprocal, NormalizePivotRow and
// EliminateColumn with the full budget; b may be null. When bScale is given (one per row) it
// follows the rows of b: swapped with them, scaled with b[p], and bScale[i] raised to
// max(size of m[i][c], columnScale) times bScale[p], the size of what b[i] loses and of its
// error: an entry of column c may be off by a rounding residue of the column's scale, however
// small the entry. False, with nothing changed, when no row qualifies.
bool PivotStep(TCplx* m, TCplx* b, int32_t rows, int32_t cols, int32_t c, int32_t p, Real zero,
               Real* bScale = nullptr, Real columnScale = 0);

// The solver's reduction of the rows x cols array m (and the rows-long b, which may be null) in
// place: every column in order takes a PivotStep into the next row, with the zero floor
// max(t, ZeroFloor(min(rows, cols), ColumnScale of the original column)). rank = the number of
// pivots; isFree (cols flags, may be null) marks the columns without a pivot; bScale (rows, may be
// null) the scales of the reduced b (starting from the sizes of b). The poller hears of every
// column and sees its progress: kOk, or kStopped with m, b and rank partly reduced.
Status ReduceSystem(TCplx* m, TCplx* b, int32_t rows, int32_t cols, Real t, uint8_t* isFree,
                    Real* bScale, int32_t& rank, Poller* poller = nullptr);

// Solves m * x = b for the rows x cols array m and the rows-long column b (neither changed),
// reducing it with ReduceSystem and tolerance t. rank = the number of pivot columns; x (cols
// entries) = the particular solution with every free variable 0; k (room for cols * cols
// entries) = the kernel basis: on return its first cols * (cols - rank) entries are the
// cols x (cols - rank) matrix, row by row, whose g-th column sets the g-th free variable to 1
// (the rest of k is zero). x and k are filled even for an inconsistent system. kOk;
// kInconsistent when a reduced b entry below the rank is not zero by the rule above, its scale
// that of PivotStep's bScale (its own size, and column scale times b scale of every pivot row
// subtracted from it); kStopped when the poller stopped the reduction, and kNoMemory (x, k and
// rank then unspecified).
Status SolveSystem(const TCplx* m, const TCplx* b, TCplx* x, TCplx* k, int32_t rows, int32_t cols,
                   int32_t& rank, Real t, Poller* poller = nullptr);

}  // namespace tabulo
