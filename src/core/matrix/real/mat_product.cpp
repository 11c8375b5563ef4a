#include "core/matrix/real/mat_product.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <vector>

#include "core/matrix/real/mat_product_split.h"

namespace tabulo {
namespace {

// Extended reals are read as pairs of doubles wherever they split: two double loads and an add
// cost the x87 unit less than one 80-bit load.

// x == hi + lo with hi the double nearest x, or false (infinite, NaN, outside the double range,
// or with a low part lost below it).
bool Split(Real x, double& hi, double& lo) {
  hi = double(x);
  lo = double(x - Real(hi));
  return Real(hi) + Real(lo) == x;
}

// Where SplitDot4's error bounds hold, judged on the high part; zero is outside, as its products
// would only raise alarms.
bool InKernelRange(double hi) {
  const double m = std::fabs(hi);
  return m >= 0x1p-300 && m <= 0x1p300;
}

// Both operands as pairs: a row by row, b in panels of kPanelWidth columns, the missing columns
// of the last panel filled with ones whose sums are dropped. The arrays are left uninitialised
// on allocation, as packing writes every element.
struct PairOperands {
  size_t rows = 0, inner = 0, cols = 0, panels = 0;
  std::unique_ptr<SplitEntry[]> a;
  std::unique_ptr<double[]> b;
  std::vector<char> rowInRange, panelInRange;

  static constexpr size_t kTermSize = 2 * kPanelWidth;
  const SplitEntry* row(size_t i) const { return &a[i * inner]; }
  const double* panel(size_t q) const { return &b[q * inner * kTermSize]; }
  double* term(size_t t, size_t j) {
    return &b[((j / kPanelWidth) * inner + t) * kTermSize + j % kPanelWidth];
  }
};

// Fills ops; false when some entry does not split.
bool Pack(PairOperands& ops, const TMatData& a, const TMatData& b) {
  ops.rows = size_t(a.rows);
  ops.inner = size_t(a.cols);
  ops.cols = size_t(b.cols);
  ops.panels = (ops.cols + kPanelWidth - 1) / kPanelWidth;
  ops.a.reset(new SplitEntry[ops.rows * ops.inner]);
  ops.b.reset(new double[ops.panels * ops.inner * PairOperands::kTermSize]);
  ops.rowInRange.assign(ops.rows, 1);
  ops.panelInRange.assign(ops.panels, 1);
  bool split = true;
  for (size_t i = 0; i < ops.rows; ++i) {
    for (size_t t = 0; t < ops.inner; ++t) {
      SplitEntry& e = ops.a[i * ops.inner + t];
      split = Split(a.entries[i * ops.inner + t].re, e.hi, e.lo) && split;
      const bool inRange = InKernelRange(e.hi);
      e.rho = inRange ? e.lo / e.hi : 0;
      if (!inRange) ops.rowInRange[i] = 0;
    }
  }
  for (size_t t = 0; t < ops.inner; ++t) {
    for (size_t j = 0; j < ops.cols; ++j) {
      double* term = ops.term(t, j);
      split = Split(b.entries[t * ops.cols + j].re, term[0], term[kPanelWidth]) && split;
      if (!InKernelRange(term[0])) ops.panelInRange[j / kPanelWidth] = 0;
    }
    for (size_t j = ops.cols; j < ops.panels * kPanelWidth; ++j) {
      double* term = ops.term(t, j);
      term[0] = 1;
      term[kPanelWidth] = 0;
    }
  }
  return split;
}

// The sums of a row with a panel on the x87 unit alone: each entry of the row, loaded once,
// serves four products.
void PairDot4(const SplitEntry* x, const double* panel, size_t inner, Real s[kPanelWidth]) {
  Real s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  for (size_t t = 0; t < inner; ++t) {
    const double* b = panel + t * PairOperands::kTermSize;
    const Real a = Real(x[t].hi) + x[t].lo;
    s0 += a * (Real(b[0]) + b[4]);
    s1 += a * (Real(b[1]) + b[5]);
    s2 += a * (Real(b[2]) + b[6]);
    s3 += a * (Real(b[3]) + b[7]);
  }
  s[0] = s0;
  s[1] = s1;
  s[2] = s2;
  s[3] = s3;
}

// Rows against panels, the panels taken in groups that stay in the second-level cache while
// every row passes them. SplitDot4 takes the pairs it can vouch for; after too many refusals
// (data whose products fit 64 bits, such as small integers) it is no longer asked.
void PanelProduct(TMatData& r, const PairOperands& ops) {
  const bool vector = SplitKernelAvailable();
  size_t tries = 0, refusals = 0;
  const size_t panelBytes = ops.inner * PairOperands::kTermSize * sizeof(double);
  const size_t group = std::max<size_t>(1, (size_t(1) << 18) / panelBytes);
  for (size_t q0 = 0; q0 < ops.panels; q0 += group) {
    const size_t q1 = std::min(ops.panels, q0 + group);
    for (size_t i = 0; i < ops.rows; ++i) {
      for (size_t q = q0; q < q1; ++q) {
        Real s[kPanelWidth];
        bool done = false;
        if (vector && ops.rowInRange[i] && ops.panelInRange[q] && 4 * refusals <= tries + 32) {
          ++tries;
          done = SplitDot4(ops.row(i), ops.panel(q), ops.inner, s);
          refusals += !done;
        }
        if (!done) PairDot4(ops.row(i), ops.panel(q), ops.inner, s);
        const size_t j0 = q * kPanelWidth, width = std::min(kPanelWidth, ops.cols - j0);
        for (size_t k = 0; k < width; ++k) r.entries[i * ops.cols + j0 + k] = {s[k], 0};
      }
    }
  }
}

// Running sums over t = 0, 1, ... of x[t] * y[t], the one rounding order of every product entry.
Real Dot(const Real* x, const Real* y, size_t n) {
  Real sum = 0;
  for (size_t t = 0; t < n; ++t) sum += x[t] * y[t];
  return sum;
}

// The four sums of rows x0, x1 with rows y0, y1 at once: each loaded value serves two sums, and
// the four sums stay in registers.
void Dot2x2(const Real* x0, const Real* x1, const Real* y0, const Real* y1, size_t n, Real* s) {
  Real s00 = 0, s01 = 0, s10 = 0, s11 = 0;
  for (size_t t = 0; t < n; ++t) {
    const Real a = x0[t], b = x1[t];
    Real c = y0[t];
    s00 += a * c;
    s10 += b * c;
    c = y1[t];
    s01 += a * c;
    s11 += b * c;
  }
  s[0] = s00;
  s[1] = s01;
  s[2] = s10;
  s[3] = s11;
}

// The product of the rows x cols packed a (rows x inner) and the packed transpose bt of b, for
// entries that do not split into pairs. Columns go in blocks whose rows of bt stay in cache
// while every row of a passes them; rows and columns are taken in pairs.
void PackedProduct(TMatData& r, const std::vector<Real>& ar, const std::vector<Real>& bt,
                   size_t rows, size_t inner, size_t cols) {
  auto x = [&](size_t i) { return &ar[i * inner]; };
  auto y = [&](size_t j) { return &bt[j * inner]; };
  auto put = [&](size_t i, size_t j, Real v) { r.entries[i * cols + j] = {v, 0}; };
  const size_t block = std::max<size_t>(2, ((size_t(1) << 19) / (sizeof(Real) * inner)) & ~1);
  for (size_t j0 = 0; j0 < cols; j0 += block) {
    const size_t j1 = std::min(cols, j0 + block);
    size_t i = 0;
    for (; i + 2 <= rows; i += 2) {
      size_t j = j0;
      for (; j + 2 <= j1; j += 2) {
        Real s[4];
        Dot2x2(x(i), x(i + 1), y(j), y(j + 1), inner, s);
        put(i, j, s[0]);
        put(i, j + 1, s[1]);
        put(i + 1, j, s[2]);
        put(i + 1, j + 1, s[3]);
      }
      if (j < j1) {
        put(i, j, Dot(x(i), y(j), inner));
        put(i + 1, j, Dot(x(i + 1), y(j), inner));
      }
    }
    if (i < rows) {
      for (size_t j = j0; j < j1; ++j) put(i, j, Dot(x(i), y(j), inner));
    }
  }
}

}  // namespace

void RealProduct(TMatData& r, const TMatData& a, const TMatData& b) {
  assert(a.cols == b.rows && r.rows == a.rows && r.cols == b.cols);
  {
    PairOperands ops;
    if (Pack(ops, a, b)) return PanelProduct(r, ops);
  }
  const size_t rows = size_t(a.rows), inner = size_t(a.cols), cols = size_t(b.cols);
  std::vector<Real> ar(rows * inner), bt(inner * cols);
  for (size_t i = 0; i < ar.size(); ++i) ar[i] = a.entries[i].re;
  for (size_t t = 0; t < inner; ++t) {
    for (size_t j = 0; j < cols; ++j) bt[j * inner + t] = b.entries[t * cols + j].re;
  }
  PackedProduct(r, ar, bt, rows, inner, cols);
}

}  // namespace tabulo
