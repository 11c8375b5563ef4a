#include <algorithm>
#include <cfenv>
#include <new>
#include <vector>

#include "core/analysis/elimination.h"
#include "core/analysis/elimination_internal.h"

// The packed real inversion with two changes that keep every number and make it faster where
// 80-bit loads and stores are slow. Entries are held as pairs of doubles whose sum is the
// extended value, read back exactly with two cheap loads; a value that does not split so (seen
// in the floating-point exception flags) gives up the route. And the steps go two at a time: once
// both pivot rows are known, every other row takes both subtractions entry by entry, in the order
// the single steps would make them, with one read and one write of each entry in place of two.
// GCC would merge the two halves of a pair into one vector store through the stack, and the
// x87 store it then reads back stalls every entry.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-tree-slp-vectorize")
#endif

namespace tabulo {
namespace {

struct Pair {
  double hi, lo;
};

inline Real Get(const Pair& p) {
  return Real(p.hi) + Real(p.lo);
}

// Stores x as its leading 53 bits and the rest, split in registers (Veltkamp's product by
// 2^11 + 1) so that no store is read back. Both parts are doubles exactly unless x lies outside
// the double range, and then storing them raises the overflow or underflow flag.
inline void Put(Pair& p, Real x) {
  const Real c = x * 2049;
  const Real high = c - (c - x);
  p.hi = double(high);
  p.lo = double(x - high);
}

// Put for the input, checked by reading back.
inline bool PutChecked(Pair& p, Real x) {
  p.hi = double(x);
  p.lo = double(x - Real(p.hi));
  return Real(p.hi) + Real(p.lo) == x;
}

struct PairInversion {
  int32_t n = 0;
  std::vector<Pair> w, p;       // work matrix and companion (columns in order of coming alive)
  std::vector<Pair> r1w, r1p;   // the first pivot row of a double step, as it was at its step
  std::vector<int32_t> unit;    // unit[r]: the column of row r's identity entry
  std::vector<int32_t> column;  // column[c]: the companion column stored at position c
  std::vector<Real> f1, c1;     // per row: the first step's factor, the second column after it
  std::vector<int32_t> rows;    // the rows a double step updates

  Pair* wRow(int32_t i) { return &w[size_t(i) * size_t(n)]; }
  Pair* pRow(int32_t i) { return &p[size_t(i) * size_t(n)]; }
};

void SwapRows(PairInversion& v, int32_t r, int32_t k, int32_t live) {
  std::swap_ranges(v.wRow(r), v.wRow(r) + v.n, v.wRow(k));
  std::swap_ranges(v.pRow(r), v.pRow(r) + live, v.pRow(k));
  std::swap(v.unit[size_t(r)], v.unit[size_t(k)]);
}

// Pivot search on the values `col` (col[i] for row i) from row k, as JordanStep searches.
int32_t FindPivot(const std::vector<Real>& col, int32_t k, int32_t n) {
  for (int32_t r = k; r < n; ++r) {
    if (CplxTaxi({col[size_t(r)], 0}) > ZeroTol) return r;
  }
  return -1;
}

// Brings row k's companion unit alive, multiplies det by the pivot `pivot` (the row's entry in
// column k) and scales the row right of k and its companion prefix by the capped reciprocal.
void Normalize(PairInversion& v, int32_t k, Real pivot, TCplx& det) {
  v.column[size_t(k)] = v.unit[size_t(k)];
  Pair* wk = v.wRow(k);
  Pair* pk = v.pRow(k);
  Put(pk[k], 1);
  det = CplxMul(det, {pivot, 0});
  const Real inv = CappedReciprocal({pivot, 0}).re;
  for (int32_t j = k + 1; j < v.n; ++j) Put(wk[j], Get(wk[j]) * inv);
  for (int32_t c = 0; c <= k; ++c) Put(pk[c], Get(pk[c]) * inv);
  Put(wk[k], 1);
}

// row[j] -= f * pivot[j] for j in [from, to).
void Subtract(Pair* row, const Pair* pivot, Real f, int32_t from, int32_t to) {
  for (int32_t j = from; j < to; ++j) Put(row[j], Get(row[j]) - f * Get(pivot[j]));
}

// row[j] = (row[j] - f * a[j]) - g * b[j] for j in [from, to), each subtraction skipped for a
// zero factor as the single steps skip it.
void Subtract2(Pair* row, const Pair* a, Real f, const Pair* b, Real g, int32_t from, int32_t to) {
  if (f == 0 || g == 0) {
    if (f != 0) Subtract(row, a, f, from, to);
    if (g != 0) Subtract(row, b, g, from, to);
    return;
  }
  for (int32_t j = from; j < to; ++j) {
    Real x = Get(row[j]);
    x -= f * Get(a[j]);
    x -= g * Get(b[j]);
    Put(row[j], x);
  }
}

// Subtract2 on two rows at once, x with factors f, g and y with fx, gy; rows with a zero factor
// go one at a time, as Subtract2 skips that subtraction.
void Subtract2x2(Pair* x, Pair* y, const Pair* a, const Pair* b, Real f, Real g, Real fy, Real gy,
                 int32_t from, int32_t to) {
  if (f == 0 || g == 0 || fy == 0 || gy == 0) {
    Subtract2(x, a, f, b, g, from, to);
    Subtract2(y, a, fy, b, gy, from, to);
    return;
  }
  for (int32_t j = from; j < to; ++j) {
    Real s = Get(x[j]), t = Get(y[j]);
    Real e = Get(a[j]);
    s -= f * e;
    t -= fy * e;
    e = Get(b[j]);
    s -= g * e;
    t -= gy * e;
    Put(x[j], s);
    Put(y[j], t);
  }
}

bool SingleStep(PairInversion& v, int32_t k, TCplx& det) {
  const int32_t n = v.n;
  for (int32_t i = 0; i < n; ++i) v.c1[size_t(i)] = Get(v.wRow(i)[k]);
  const int32_t r = FindPivot(v.c1, k, n);
  if (r < 0) return false;
  if (r > k) {
    det = CplxSub(CplxZero, det);
    SwapRows(v, r, k, k);
  }
  Normalize(v, k, Get(v.wRow(k)[k]), det);
  for (int32_t i = 0; i < n; ++i) {
    if (i == k) continue;
    Pair* wi = v.wRow(i);
    const Real f = Get(wi[k]);
    if (f != 0) {
      Subtract(wi, v.wRow(k), f, k + 1, n);
      Subtract(v.pRow(i), v.pRow(k), f, 0, k + 1);
    }
    Put(wi[k], 0);
  }
  return true;
}

// Steps k and k + 1 together; false when either finds no pivot.
bool DoubleStep(PairInversion& v, int32_t k, TCplx& det) {
  const int32_t n = v.n, k1 = k + 1;
  for (int32_t i = 0; i < n; ++i) v.c1[size_t(i)] = Get(v.wRow(i)[k]);
  int32_t r = FindPivot(v.c1, k, n);
  if (r < 0) return false;
  if (r > k) {
    det = CplxSub(CplxZero, det);
    SwapRows(v, r, k, k);
  }
  Normalize(v, k, Get(v.wRow(k)[k]), det);
  const Pair* wk = v.wRow(k);
  std::copy(wk, wk + n, v.r1w.begin());
  std::copy(v.pRow(k), v.pRow(k) + k1, v.r1p.begin());
  // Column k + 1 as step k leaves it, to find the second pivot.
  const Real below = Get(wk[k1]);
  for (int32_t i = 0; i < n; ++i) {
    const Real f = Get(v.wRow(i)[k]), x = Get(v.wRow(i)[k1]);
    v.f1[size_t(i)] = i == k ? 0 : f;
    v.c1[size_t(i)] = i == k || f == 0 ? x : x - f * below;
  }
  r = FindPivot(v.c1, k1, n);
  if (r < 0) return false;
  if (r > k1) {
    det = CplxSub(CplxZero, det);
    SwapRows(v, r, k1, k1);
    std::swap(v.f1[size_t(r)], v.f1[size_t(k1)]);
    std::swap(v.c1[size_t(r)], v.c1[size_t(k1)]);
  }
  // Row k + 1 takes step k, becomes the second pivot row, and row k takes step k + 1.
  Pair* w1 = v.wRow(k1);
  if (const Real f = v.f1[size_t(k1)]; f != 0) {
    Subtract(w1, v.r1w.data(), f, k1 + 1, n);
    Subtract(v.pRow(k1), v.r1p.data(), f, 0, k1);
  }
  Put(w1[k], 0);
  Normalize(v, k1, v.c1[size_t(k1)], det);
  Pair* w0 = v.wRow(k);
  if (const Real g = Get(w0[k1]); g != 0) {
    Subtract(w0, w1, g, k1 + 1, n);
    Subtract(v.pRow(k), v.pRow(k1), g, 0, k1 + 1);
  }
  Put(w0[k1], 0);
  // The other rows two at a time, so that each pivot entry read serves both.
  std::vector<int32_t>& rows = v.rows;
  rows.clear();
  for (int32_t i = 0; i < n; ++i) {
    if (i != k && i != k1) rows.push_back(i);
  }
  size_t t = 0;
  for (; t + 2 <= rows.size(); t += 2) {
    const size_t i = size_t(rows[t]), h = size_t(rows[t + 1]);
    const Real fi = v.f1[i], gi = v.c1[i], fh = v.f1[h], gh = v.c1[h];
    Subtract2x2(v.wRow(int32_t(i)), v.wRow(int32_t(h)), v.r1w.data(), w1, fi, gi, fh, gh, k1 + 1,
                n);
    Subtract2x2(v.pRow(int32_t(i)), v.pRow(int32_t(h)), v.r1p.data(), v.pRow(k1), fi, gi, fh, gh, 0,
                k1);
  }
  if (t < rows.size()) {
    const int32_t i = rows[t];
    Subtract2(v.wRow(i), v.r1w.data(), v.f1[size_t(i)], w1, v.c1[size_t(i)], k1 + 1, n);
    Subtract2(v.pRow(i), v.r1p.data(), v.f1[size_t(i)], v.pRow(k1), v.c1[size_t(i)], 0, k1);
  }
  for (int32_t i : rows) {
    Pair* wi = v.wRow(i);
    const Real g = v.c1[size_t(i)];
    if (g != 0) Subtract(v.pRow(i), v.pRow(k1), g, k1, k1 + 1);
    Put(wi[k], 0);
    Put(wi[k1], 0);
  }
  return true;
}

}  // namespace

Status InvertPairedMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det, bool& exact) {
  PairInversion v;
  const size_t count = size_t(n) * size_t(n);
  try {
    v.n = n;
    v.w.resize(count);
    v.p.assign(count, Pair{0, 0});
    v.r1w.resize(size_t(n));
    v.r1p.resize(size_t(n));
    v.unit.resize(size_t(n));
    v.column.resize(size_t(n));
    v.f1.resize(size_t(n));
    v.c1.resize(size_t(n));
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  exact = true;
  for (size_t i = 0; i < count; ++i) exact &= PutChecked(v.w[i], a[i].re);
  if (!exact) return kOk;
  for (int32_t i = 0; i < n; ++i) v.unit[size_t(i)] = i;
  // The caller's exception flags are kept aside: the ones raised here are the route's own test.
  constexpr int kLost = FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID;
  std::fexcept_t saved;
  std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
  std::feclearexcept(kLost);
  det = CplxOne;
  bool regular = true;
  for (int32_t k = 0; k < n && regular; k += 2) {
    regular = k + 1 < n ? DoubleStep(v, k, det) : SingleStep(v, k, det);
  }
  exact = !std::fetestexcept(kLost);
  std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
  if (!regular) {
    det = CplxZero;
    return kDivisionByZero;
  }
  if (!exact) return kOk;
  for (int32_t i = 0; i < n; ++i) {
    const Pair* row = v.pRow(i);
    TCplx* out = p + size_t(i) * size_t(n);
    for (int32_t c = 0; c < n; ++c) out[v.column[size_t(c)]] = {Get(row[c]), 0};
  }
  return kOk;
}

}  // namespace tabulo
