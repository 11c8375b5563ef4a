#include "core/matrix/real/elimination_invert_pairs.h"

// The bulk of the paired inversion: each entry takes a whole panel of steps while it stays in a
// register, read and written once per panel instead of once per step. Blocks of two rows by two
// columns keep the four running entries, two factors and a pivot value on the x87 stack, so that
// each value loaded serves two products.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-tree-slp-vectorize")
#endif

namespace tabulo::pairs {

Real Reduce(Real x, const Pair* f, const Real* q, int32_t count) {
  for (int32_t s = 0; s < count; ++s) x -= Get(f[s]) * q[s];
  return x;
}

void Reduce2(Real& x, Real& y, const Pair* f, const Pair* g, const Real* q, int32_t count) {
  Real a = x, c = y;
  for (int32_t s = 0; s < count; ++s) {
    const Real e = q[s];
    a -= Get(f[s]) * e;
    c -= Get(g[s]) * e;
  }
  x = a;
  y = c;
}

namespace {

// The first of the steps t[from...] that column j takes.
int32_t FirstStep(const PanelFactors& f, PackedPivots pivots, int32_t j, int32_t from) {
  const int32_t s = j - pivots.late;
  while (from < f.count && f.t[from] < s) ++from;
  return from;
}

}  // namespace

void SubtractPanel(Pair* x, const PanelFactors& fx, PackedPivots pivots, int32_t len) {
  const int32_t stride = 2 * pivots.b;
  int32_t j = 0, first = 0;
  for (; j + 2 <= len; j += 2) {
    const Pair* column = pivots.values + (j / 2) * stride;
    first = FirstStep(fx, pivots, j, first);
    Real s0 = Get(x[j]), s1 = Get(x[j + 1]);
    for (int32_t u = first; u < fx.count; ++u) {
      const Pair* p = column + 2 * fx.t[u];
      const Real a = fx.r[u];
      s0 -= a * Get(p[0]);
      s1 -= a * Get(p[1]);
    }
    Put(x[j], s0);
    Put(x[j + 1], s1);
  }
  if (j < len) {
    const Pair* column = pivots.values + (j / 2) * stride;
    Real s = Get(x[j]);
    for (int32_t u = FirstStep(fx, pivots, j, first); u < fx.count; ++u) {
      s -= fx.r[u] * Get(column[2 * fx.t[u]]);
    }
    Put(x[j], s);
  }
}

void SubtractPanel2(Pair* x, Pair* y, const PanelFactors& fx, const PanelFactors& fy,
                    PackedPivots pivots, int32_t len) {
  const int32_t stride = 2 * pivots.b;
  const int32_t count = fx.count;
  int32_t j = 0, first = 0;
  for (; j + 2 <= len; j += 2) {
    const Pair* column = pivots.values + (j / 2) * stride;
    first = FirstStep(fx, pivots, j, first);
    Real s00 = Get(x[j]), s01 = Get(x[j + 1]), s10 = Get(y[j]), s11 = Get(y[j + 1]);
    // Two steps per turn give the scheduler loads of the next step to start early.
#pragma GCC unroll 2
    for (int32_t u = first; u < count; ++u) {
      const Pair* p = column + 2 * fx.t[u];
      const Real a = fx.r[u], c = Get(fy.f[u]);
      Real e = Get(p[0]);
      s00 -= a * e;
      s10 -= c * e;
      e = Get(p[1]);
      s01 -= a * e;
      s11 -= c * e;
    }
    Put(x[j], s00);
    Put(x[j + 1], s01);
    Put(y[j], s10);
    Put(y[j + 1], s11);
  }
  if (j < len) {
    const Pair* column = pivots.values + (j / 2) * stride;
    Real s0 = Get(x[j]), s1 = Get(y[j]);
    for (int32_t u = FirstStep(fx, pivots, j, first); u < count; ++u) {
      const Real e = Get(column[2 * fx.t[u]]);
      s0 -= fx.r[u] * e;
      s1 -= Get(fy.f[u]) * e;
    }
    Put(x[j], s0);
    Put(y[j], s1);
  }
}

}  // namespace tabulo::pairs
