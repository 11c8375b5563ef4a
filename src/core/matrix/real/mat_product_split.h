#pragma once
#include <cstddef>

#include "core/numbers/cplx.h"

// The inner kernel of the real product for operands held as pairs of doubles. The x87 unit
// spends one operation on each 80-bit load (hi + lo) and one on each multiply and each add,
// all on a single port; this kernel lets the vector unit round every product and leaves the
// x87 unit only two operations per term, with identical results.
namespace tabulo {

// One entry x of a row of the left operand: x == hi + lo exactly, hi the double nearest x, and
// rho = lo / hi rounded to a double (read only where SplitDot4's range holds).
struct SplitEntry {
  double hi, lo, rho;
};

// Columns j0 .. j0 + 3 of the right operand: for each t the four high parts, then the four low
// parts, each pair splitting its entry like SplitEntry.
inline constexpr size_t kPanelWidth = 4;

// True when the processor runs SplitDot4 (x86-64 with AVX2 and FMA).
bool SplitKernelAvailable();

// s[k] = the running sum over t = 0, 1, ..., inner - 1 of x(t) * b(t, k), each product and each
// sum rounded to extended precision: bit for bit what the plain x87 loop in that order gives.
// Every x(t) and b(t, k) must be nonzero with magnitude in [2^-300, 2^300]. Returns false, s then
// unspecified, when some exact product lies too close to a rounding boundary for the vector unit
// to vouch for its rounding (products of small integers always do); the caller then sums those
// columns itself.
bool SplitDot4(const SplitEntry* x, const double* panel, size_t inner, Real s[kPanelWidth]);

}  // namespace tabulo
