#include <algorithm>
#include <cfenv>
#include <new>
#include <utility>
#include <vector>

#include "core/matrix/real/elimination.h"
#include "core/matrix/real/elimination_internal.h"
#include "core/matrix/real/elimination_invert_pairs.h"

// The packed real inversion with two changes that keep every number and make it faster where
// 80-bit loads and stores are slow. Entries are held as pairs of doubles whose sum is the
// extended value (elimination_invert_pairs.h); a value that does not split so (seen in the
// floating-point exception flags) gives up the route. And the steps go in panels of kPanel: the
// panel's own columns take its steps one by one, which fixes its pivots and gives every row its
// factors; then every other entry takes the panel's subtractions in the order the single steps
// would make them, read and written once for the whole panel.
//
// Rows stay where the single steps would put them, so an entry's subtractions are those of the
// single steps: row i takes step t with the factor its pivot column holds when the step comes
// (kept there in place of the zero the step leaves), skipping a zero factor as a step skips it.
// Pivot row t is brought up to date and normalised before later pivot rows use it; its later
// steps come in the bulk with the other rows. The companion columns the panel brings alive join
// each row's run of live columns, their steps before coming alive left out (PackedPivots).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-tree-slp-vectorize")
#endif

namespace tabulo {
namespace {

using pairs::Get;
using pairs::Pair;
using pairs::Put;

// Steps per panel: enough to spread an entry's load and store over many subtractions, few enough
// that the panel's own steps, taken one by one, stay a small part of the work. Masks of the steps
// a row takes are 64 bits wide.
constexpr int32_t kPanel = 32;
static_assert(kPanel <= 64, "step masks are 64 bits wide");

// Put for the input, checked by reading back.
inline bool PutChecked(Pair& p, Real x) {
  Put(p, x);
  return Get(p) == x;
}

struct PairInversion {
  int32_t n = 0;
  // Row i holds its companion entries (columns in order of coming alive) from i * width and
  // its work entries from i * width + kPanel: the work columns of the panels done are dead, so
  // the companion, which gains a panel's columns as the work matrix loses them, takes their room.
  std::vector<Pair> rows;
  size_t width = 0;
  std::vector<int32_t> unit;    // unit[r]: the column of row r's identity entry
  std::vector<int32_t> column;  // column[c]: the companion column stored at position c
  // The current panel, of b steps from column k0.
  int32_t k0 = 0, b = 0;
  std::vector<Real> inv;     // per step: the reciprocal of its pivot
  std::vector<Real> floors;  // per column: its zero floor
  // kPanel x kPanel: (u, s) = pivot row s in column k0 + u, unrounded; read with the rows' pairs.
  std::vector<Real> pivotColumns;
  std::vector<Pair> packed;        // the pivot rows, packed (PackedPivots)
  std::vector<Pair> factors;       // per row, kPanel slots: its non-zero factors
  std::vector<Real> factorValues;  // the same as extended values
  std::vector<uint8_t> steps;      // per row, kPanel slots: the steps of those factors
  std::vector<int32_t> counts;     // per row: how many
  std::vector<uint64_t> masks;     // per row: the steps it takes, as bits
  std::vector<std::pair<int32_t, int32_t>> jobs;  // rows updated together (second -1: alone)

  Pair* wRow(int32_t i) { return pRow(i) + kPanel; }
  Pair* pRow(int32_t i) { return &rows[size_t(i) * width]; }
  Real* pivotColumn(int32_t u) { return &pivotColumns[size_t(u) * kPanel]; }
};

// A panel's subtractions go to two runs of each row: the live companion prefix (run 0) and the
// work columns right of the panel (run 1).
struct Run {
  int32_t len;
  size_t packedBase;
  int32_t late;  // the first of the columns the panel brings alive, or len
};

Run RunOf(const PairInversion& v, int32_t which) {
  const int32_t live = v.k0 + v.b;
  if (which == 0) return {live, 0, v.k0};
  return {v.n - live, size_t((live + 1) / 2) * size_t(2 * v.b), v.n - live};
}

pairs::PackedPivots PivotsOf(const PairInversion& v, const Run& run) {
  return {&v.packed[run.packedBase], v.b, run.late};
}

Pair* RunRow(PairInversion& v, int32_t which, int32_t i) {
  return which == 0 ? v.pRow(i) : v.wRow(i) + v.k0 + v.b;
}

void SwapRows(PairInversion& v, int32_t r, int32_t k) {
  std::swap_ranges(v.pRow(r), v.pRow(r) + v.width, v.pRow(k));
  std::swap(v.unit[size_t(r)], v.unit[size_t(k)]);
}

// The companion columns the panel brings alive start at +0, over dead work columns.
void ClearLateColumns(PairInversion& v) {
  for (int32_t i = 0; i < v.n; ++i) std::fill(v.pRow(i) + v.k0, v.pRow(i) + v.k0 + v.b, Pair{0, 0});
}

// The values of column k = k0 + t for the rows [from, to) other than the panel's earlier pivot
// rows, stored where the step finds them: each row's entry as the panel began less its steps
// [0, t), the factors of which lie left of column k in the row.
void ReduceRows(PairInversion& v, int32_t t, int32_t from, int32_t to) {
  const int32_t k = v.k0 + t;
  const Real* q = v.pivotColumn(t);
  int32_t i = from;
  for (; i + 2 <= to; i += 2) {
    Pair* x = v.wRow(i);
    Pair* y = v.wRow(i + 1);
    Real a = Get(x[k]), c = Get(y[k]);
    pairs::Reduce2(a, c, x + v.k0, y + v.k0, q, t);
    Put(x[k], a);
    Put(y[k], c);
  }
  if (i < to) Put(v.wRow(i)[k], pairs::Reduce(Get(v.wRow(i)[k]), v.wRow(i) + v.k0, q, t));
}

// The panel's steps on its own columns, taken column by column: for step t every row's value in
// column k0 + t is formed from the ones before, pivot search and exchanges are JordanStep's, and
// each row's entry is left as the factor the step uses. The subtractions of a zero factor are
// made here, not skipped: they only change the sign of zeros, and these columns feed nothing but
// zero tests, pivots and factors. False when some column has no pivot.
bool PanelSteps(PairInversion& v, TCplx& det) {
  const int32_t n = v.n, k0 = v.k0, b = v.b;
  for (int32_t t = 0; t < b; ++t) {
    const int32_t k = k0 + t;
    ReduceRows(v, t, 0, k0);
    ReduceRows(v, t, k, n);
    const Real* q = v.pivotColumn(t);
    for (int32_t s = 0; s < t; ++s) {
      // Pivot row s as step s left it, less its steps (s, t).
      Pair* ws = v.wRow(k0 + s);
      Put(ws[k], pairs::Reduce(q[s], ws + k0 + s + 1, q + s + 1, t - s - 1));
    }
    // JordanStep's choice: the largest candidate above the floor, the first of equal ones.
    int32_t r = -1;
    Real size = v.floors[size_t(k)];
    for (int32_t i = k; i < n; ++i) {
      const Real z = CplxTaxi({Get(v.wRow(i)[k]), 0});
      if (z > size) r = i, size = z;
    }
    if (r < 0) return false;
    if (r > k) {
      det = CplxSub(CplxZero, det);
      SwapRows(v, r, k);
    }
    v.column[size_t(k)] = v.unit[size_t(k)];
    Pair* wk = v.wRow(k);
    const Real pivot = Get(wk[k]);
    det = CplxMul(det, {pivot, 0});
    const Real inv = PivotReciprocal({pivot, 0}).re;
    v.inv[size_t(t)] = inv;
    // The pivot row's entries in the later columns of the panel, as the step leaves them.
    for (int32_t u = t + 1; u < b; ++u) {
      Real* qu = v.pivotColumn(u);
      qu[t] = pairs::Reduce(Get(wk[k0 + u]), wk + k0, qu, t) * inv;
    }
  }
  return true;
}

// Row i's non-zero factors of the steps [from, to).
pairs::PanelFactors Collect(PairInversion& v, int32_t i, int32_t from, int32_t to) {
  Pair* f = &v.factors[size_t(i) * kPanel];
  Real* r = &v.factorValues[size_t(i) * kPanel];
  uint8_t* t = &v.steps[size_t(i) * kPanel];
  const Pair* wi = v.wRow(i) + v.k0;
  int32_t count = 0;
  uint64_t mask = 0;
  for (int32_t s = from; s < to; ++s) {
    const Real x = Get(wi[s]);
    if (x == 0) continue;
    f[count] = wi[s];
    r[count] = x;
    t[count++] = uint8_t(s);
    mask |= uint64_t(1) << s;
  }
  v.counts[size_t(i)] = count;
  v.masks[size_t(i)] = mask;
  return {f, r, t, count};
}

pairs::PanelFactors FactorsOf(const PairInversion& v, int32_t i) {
  const size_t at = size_t(i) * kPanel;
  return {&v.factors[at], &v.factorValues[at], &v.steps[at], v.counts[size_t(i)]};
}

void Pack(PairInversion& v, int32_t t, int32_t i) {
  for (int32_t which = 0; which < 2; ++which) {
    const Run run = RunOf(v, which);
    const Pair* row = RunRow(v, which, i);
    Pair* out = &v.packed[run.packedBase + size_t(2 * t)];
    for (int32_t j = 0; j < run.len; ++j)
      out[size_t(j / 2) * size_t(2 * v.b) + size_t(j % 2)] = row[j];
  }
}

// Pivot row t takes the panel's earlier steps, is normalised as JordanStep normalises it, and
// joins the packed pivot rows.
void PivotRows(PairInversion& v) {
  for (int32_t t = 0; t < v.b; ++t) {
    const int32_t k = v.k0 + t;
    const pairs::PanelFactors f = Collect(v, k, 0, t);
    for (int32_t which = 0; which < 2 && f.count > 0; ++which) {
      const Run run = RunOf(v, which);
      pairs::SubtractPanel(RunRow(v, which, k), f, PivotsOf(v, run), run.len);
    }
    const Real inv = v.inv[size_t(t)];
    Pair* pk = v.pRow(k);
    Put(pk[k], 1);
    for (int32_t c = 0; c <= k; ++c) Put(pk[c], Get(pk[c]) * inv);
    Pair* wk = v.wRow(k);
    for (int32_t j = v.k0 + v.b; j < v.n; ++j) Put(wk[j], Get(wk[j]) * inv);
    Pack(v, t, k);
  }
}

// Every row with its steps still to take, rows taking the same steps in pairs.
void PlanJobs(PairInversion& v) {
  v.jobs.clear();
  int32_t waiting = -1;
  for (int32_t i = 0; i < v.n; ++i) {
    const int32_t t = i - v.k0;
    const bool pivotRow = t >= 0 && t < v.b;
    if (Collect(v, i, pivotRow ? t + 1 : 0, v.b).count == 0) continue;
    if (waiting >= 0 && v.masks[size_t(waiting)] == v.masks[size_t(i)]) {
      v.jobs.push_back({waiting, i});
      waiting = -1;
      continue;
    }
    if (waiting >= 0) v.jobs.push_back({waiting, -1});
    waiting = i;
  }
  if (waiting >= 0) v.jobs.push_back({waiting, -1});
}

// Row by row, so that the rows' pages are visited once per panel.
void Bulk(PairInversion& v) {
  PlanJobs(v);
  for (const auto& [i, h] : v.jobs) {
    for (int32_t which = 0; which < 2; ++which) {
      const Run run = RunOf(v, which);
      const pairs::PackedPivots pivots = PivotsOf(v, run);
      Pair* x = RunRow(v, which, i);
      if (h < 0) {
        pairs::SubtractPanel(x, FactorsOf(v, i), pivots, run.len);
      } else {
        pairs::SubtractPanel2(x, RunRow(v, which, h), FactorsOf(v, i), FactorsOf(v, h), pivots,
                              run.len);
      }
    }
  }
}

// Sizes every array of the inversion for order n: false when memory runs out.
bool Allocate(PairInversion& v, int32_t n) {
  try {
    v.n = n;
    v.width = size_t(n) + kPanel;
    v.rows.assign(size_t(n) * v.width, Pair{0, 0});
    v.unit.resize(size_t(n));
    v.column.resize(size_t(n));
    v.inv.resize(kPanel);
    v.floors.resize(size_t(n));
    v.pivotColumns.resize(size_t(kPanel) * kPanel);
    v.packed.resize(size_t(n + 2) * kPanel);
    v.factors.resize(size_t(n) * kPanel);
    v.factorValues.resize(size_t(n) * kPanel);
    v.steps.resize(size_t(n) * kPanel);
    v.counts.resize(size_t(n));
    v.masks.resize(size_t(n));
    v.jobs.reserve(size_t(n));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The rows of a as pairs, and the starting column order; false when some entry does not split
// into a pair exactly.
bool LoadRows(PairInversion& v, const TCplx* a) {
  const int32_t n = v.n;
  bool exact = true;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j)
      exact &= PutChecked(v.wRow(i)[j], a[size_t(i) * size_t(n) + size_t(j)].re);
  }
  if (!exact) return false;
  for (int32_t i = 0; i < n; ++i) v.unit[size_t(i)] = i;
  return true;
}

// p = the inverse the companion rows hold, its columns put back in order.
void StoreInverse(PairInversion& v, TCplx* p) {
  const int32_t n = v.n;
  for (int32_t i = 0; i < n; ++i) {
    const Pair* row = v.pRow(i);
    TCplx* out = p + size_t(i) * size_t(n);
    for (int32_t c = 0; c < n; ++c) out[v.column[size_t(c)]] = {Get(row[c]), 0};
  }
}

}  // namespace

Status InvertPairedMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det, bool& exact,
                          Poller* poller) {
  PairInversion v;
  if (!Allocate(v, n)) return kNoMemory;
  exact = LoadRows(v, a);
  if (!exact) return kOk;
  InversionFloors(a, n, v.floors.data());
  // The caller's exception flags are kept aside: the ones raised here are the route's own test.
  constexpr int kLost = FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID;
  std::fexcept_t saved;
  std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
  std::feclearexcept(kLost);
  det = CplxOne;
  bool regular = true;
  for (v.k0 = 0; v.k0 < n && regular; v.k0 += v.b) {
    v.b = std::min(kPanel, n - v.k0);
    ClearLateColumns(v);
    regular = PanelSteps(v, det);
    if (regular) {
      PivotRows(v);
      Bulk(v);
    }
    // A panel is a whole unit of the work: the bar moves and a stop is heard between panels.
    ReportProgress(poller, v.k0 + v.b, n);
    if (regular && PollStop(poller, int64_t(n) * v.b * n)) {
      std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
      return kStopped;
    }
  }
  exact = !std::fetestexcept(kLost);
  std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
  if (!regular) {
    det = CplxZero;
    return kDivisionByZero;
  }
  if (exact) StoreInverse(v, p);
  return kOk;
}

}  // namespace tabulo
