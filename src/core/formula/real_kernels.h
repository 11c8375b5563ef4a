#pragma once
#include <cstddef>

#include "core/formula/formula_functions.h"

// The real-mode functions applied to whole runs of plain reals, for the real-mode fill.
namespace tabulo {

// One argument of a run: value k is p[k * stride]; stride 0 gives every k the same value.
struct RealArg {
  const Real* p = nullptr;
  ptrdiff_t stride = 0;
  const Real& operator[](int k) const { return p[k * stride]; }
};

// Computes out[k] for k < n as the node's function f computes it in real mode from the
// arguments (left[k], 0) and (right[k], 0), stopping at the first k that fails; returns that k,
// or n when none fails.
using RealKernel = int (*)(FmlaFunction f, RealArg left, RealArg right, Real* out, int n);

// The kernel of a code, or null when the code has none: the evaluator handles it itself
// (letters, JOIN, SUM, PROD, ITER), it has no meaning, its real-mode function can return a
// value with an imaginary part from real arguments (CIS), or it does more than compute a value
// (RAND draws numbers, BINOM asks the poller). On arguments with an imaginary part of 0 the
// TCplx functions of these codes give a value with an imaginary part of 0 too: +0, except
// that + and - give -0 from -0 as IEEE arithmetic does. Only ARG reads the sign of that zero.
RealKernel FindRealKernel(FmlaCode code);

// True for the functions of one argument whose run-time library calls cost many times more
// than looking up a remembered result.
bool IsCostlyRealFunction(FmlaCode code);

}  // namespace tabulo
