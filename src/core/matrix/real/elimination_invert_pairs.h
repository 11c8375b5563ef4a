#pragma once
#include <cstdint>

#include "core/numbers/cplx.h"

// Extended reals held as pairs of doubles for the paired inversion, and the loop it spends its
// time in. A pair is read back exactly with two cheap double loads where one 80-bit load is slow.
// Files using Put should turn off GCC's SLP vectoriser: it merges the two halves of a pair into
// one vector store through the stack, and the x87 store it then reads back stalls every entry.
namespace tabulo::pairs {

struct Pair {
  double hi, lo;
};

inline Real Get(const Pair& p) {
  return Real(p.hi) + Real(p.lo);
}

// Stores x as its value rounded to a double and the rest, which is a double exactly unless x lies
// outside the double range; then storing the parts raises the overflow, underflow or invalid
// flag. The rounded part is read back from the store: one x87 operation, where splitting in
// registers takes four, and the x87 arithmetic is what the inversion's time goes to.
inline void Put(Pair& p, Real x) {
  p.hi = double(x);
  p.lo = double(x - Real(p.hi));
}

// x - f[0] * q[0] - f[1] * q[1] - ... for `count` terms, every product and difference rounded;
// Reduce2 gives the same for a second row y with its factors g, each q read once for both.
Real Reduce(Real x, const Pair* f, const Real* q, int32_t count);
void Reduce2(Real& x, Real& y, const Pair* f, const Pair* g, const Real* q, int32_t count);

// The pivot rows of a panel of b Gauss-Jordan steps, packed for SubtractPanel: the values of
// columns 2q and 2q + 1 of every step t lie together, entry (t, j) at
// [(j / 2) * 2 * b + 2 * t + j % 2], so that a pass over the steps reads memory in order.
// Columns from `late` on are the companion columns the panel brings alive: column late + s is +0
// in the pivot rows of the steps before s, and so in every row that has not yet taken step s,
// which those steps leave +0: SubtractPanel leaves them out.
struct PackedPivots {
  const Pair* values;
  int32_t b;
  int32_t late;
};

// The steps a row takes from a panel: the factors f[u] (the row's entry in the pivot column, as
// the step finds it) of the steps t[u], in increasing order of t; r[u] = Get(f[u]). A block of
// two rows reads one row's factors as 80-bit values and the other's as pairs: an 80-bit load is
// slow, but it leaves the x87 arithmetic free, and one per step shortens the loop.
struct PanelFactors {
  const Pair* f;
  const Real* r;
  const uint8_t* t;
  int32_t count;
};

// x[j] = x[j] - f[0] * P(t[0], j) - f[1] * P(t[1], j) - ... for j in [0, len), every product and
// difference rounded as a step rounds it; pivots are the values of columns [j0, j0 + len) with
// j0 even, `pivots.values` already pointing at column j0's pair.
void SubtractPanel(Pair* x, const PanelFactors& fx, PackedPivots pivots, int32_t len);

// SubtractPanel on two rows that take the same steps (fx.t = fy.t), each pivot value read once
// for both.
void SubtractPanel2(Pair* x, Pair* y, const PanelFactors& fx, const PanelFactors& fy,
                    PackedPivots pivots, int32_t len);

}  // namespace tabulo::pairs
