#include <new>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"
#include "core/matrix/exact/exact_reference.h"
#include "core/numbers/fraction.h"

namespace tabulo {

using namespace exact_detail;

namespace {

struct Fraction {
  TBigInt num;
  TBigInt den;
};

// The reduced system and what the back substitution builds from it: for every variable its
// coefficients on the free columns (in increasing order) followed by its particular value.
struct Reduced {
  IntRows w, v;
  int32_t rank = 0;
  std::vector<int32_t> freeCols;
  std::vector<bool> isFree;
  std::vector<std::vector<Fraction>> vars;  // vars[j][g], g = freeCols.size() the particular
};

Status RowReduce(Poller* poller, Reduced& r, int32_t rows, int32_t cols) {
  r.isFree.assign(size_t(cols), true);
  bool negative = false;
  for (int32_t j = 0; j < cols && r.rank < rows; ++j) {
    bool found = false;
    if (Status s = ReduceColumn(poller, r.w, rows, r.v, j, r.rank, negative, found); s != kOk) {
      return s;
    }
    if (found) {
      r.isFree[j] = false;
      ++r.rank;
    }
  }
  for (int32_t j = 0; j < cols; ++j) {
    if (r.isFree[j]) r.freeCols.push_back(j);
  }
  return kOk;
}

bool Consistent(Reduced& r, int32_t rows) {
  for (int32_t i = r.rank; i < rows; ++i) {
    if (!BigIsZero(r.v.at(i, 0))) return false;
  }
  return true;
}

// Every fraction 0/1, a free variable 1/1 on its own column.
void StartVariables(Reduced& r, int32_t cols) {
  const size_t width = r.freeCols.size() + 1;
  r.vars.assign(size_t(cols), std::vector<Fraction>(width));
  for (auto& var : r.vars) {
    for (Fraction& f : var) BigFromInt(f.den, 1);
  }
  for (size_t g = 0; g < r.freeCols.size(); ++g) BigFromInt(r.vars[r.freeCols[g]][g].num, 1);
}

// entry e of variable d -= h * (entry e of variable t) / p for the entries e >= t that are free
// columns or the particular value and are non-zero for t.
Status SubtractVariable(Poller* poller, Reduced& r, int32_t d, int32_t t, const TBigInt& h,
                        const TBigInt& p) {
  const size_t width = r.freeCols.size() + 1;
  TBigInt hn, pd;
  for (size_t g = 0; g < width; ++g) {
    if (g + 1 < width && r.freeCols[g] < t) continue;
    const Fraction& source = r.vars[t][g];
    if (BigIsZero(source.num)) continue;
    Fraction& target = r.vars[d][g];
    Status s = BigMul(poller, hn, h, source.num);
    if (s == kOk) s = BigMul(poller, pd, source.den, p);
    if (s == kOk)
      s = FracDifference(poller, target.num, target.den, target.num, target.den, hn, pd);
    if (s != kOk) return s;
  }
  return kOk;
}

// The pivot rows from the last up: the pivot variable starts at v / p (unreduced) and takes off
// the contribution of every later column.
Status BackSubstitute(Poller* poller, Reduced& r, int32_t cols) {
  const size_t particular = r.freeCols.size();
  for (int32_t row = r.rank - 1; row >= 0; --row) {
    int32_t d = 0;
    while (BigIsZero(r.w.at(row, d))) ++d;
    const TBigInt& p = r.w.at(row, d);
    Fraction& start = r.vars[d][particular];
    start.num = r.v.at(row, 0);
    start.den = p;
    for (int32_t t = d + 1; t < cols; ++t) {
      if (Status s = SubtractVariable(poller, r, d, t, r.w.at(row, t), p); s != kOk) return s;
    }
  }
  return kOk;
}

// Column `column` of out = entry g of every variable over the lcm of their denominators.
Status Gather(Poller* poller, Reduced& r, size_t g, TMatData& out, int32_t column) {
  TBigInt& l = out.denom();
  Status s = kOk;
  for (size_t j = 0; s == kOk && j < r.vars.size(); ++j) s = BigLcm(poller, l, r.vars[j][g].den, l);
  TBigInt factor;
  for (size_t j = 0; s == kOk && j < r.vars.size(); ++j) {
    const Fraction& f = r.vars[j][g];
    s = ExactQuotient(poller, l, f.den, factor);
    if (s == kOk) s = BigMul(poller, out.num(int32_t(j), column), f.num, factor);
  }
  return s;
}

// The lcm over all kernel columns at once: every column of k shares one denominator.
Status GatherKernel(Poller* poller, Reduced& r, TMatData& k) {
  TBigInt& l = k.denom();
  Status s = kOk;
  for (auto& var : r.vars) {
    for (size_t g = 0; s == kOk && g + 1 < var.size(); ++g) s = BigLcm(poller, l, var[g].den, l);
  }
  TBigInt factor;
  for (size_t j = 0; s == kOk && j < r.vars.size(); ++j) {
    for (size_t g = 0; s == kOk && g + 1 < r.vars[j].size(); ++g) {
      const Fraction& f = r.vars[j][g];
      s = ExactQuotient(poller, l, f.den, factor);
      if (s == kOk) s = BigMul(poller, k.num(int32_t(j), int32_t(g)), f.num, factor);
    }
  }
  return s;
}

Status Solve(Poller* poller, const TMatData& m, const TMatData& b, TMatData& x, TMatData& k,
             int32_t& rank) {
  Reduced r;
  Status s = ClearDenominators(poller, m, b, r.w, r.v);
  if (s == kOk) s = RowReduce(poller, r, m.rows, m.cols);
  if (s != kOk) return s;
  if (!Consistent(r, m.rows)) return kInconsistent;
  StartVariables(r, m.cols);
  TMatData nx, nk;
  s = BackSubstitute(poller, r, m.cols);
  if (s == kOk) s = MakeMatrix(nx, mkInteger, m.cols, 1);
  if (s == kOk) s = Gather(poller, r, r.freeCols.size(), nx, 0);
  nk.kind = mkInteger;
  if (s == kOk && !r.freeCols.empty()) {
    s = MakeMatrix(nk, mkInteger, m.cols, int32_t(r.freeCols.size()));
    if (s == kOk) s = GatherKernel(poller, r, nk);
  }
  if (s != kOk) return s;
  x = std::move(nx);
  k = std::move(nk);
  rank = r.rank;
  return kOk;
}

}  // namespace

namespace exact_detail {

Status ClearDenominators(Poller* poller, const TMatData& m, const TMatData& b, IntRows& w,
                         IntRows& v) {
  w = NumeratorRows(m);
  v = NumeratorRows(b);
  Status s = kOk;
  for (TBigInt& x : w.cells) {
    if (s == kOk) s = BigMul(poller, x, x, b.denom());
  }
  for (TBigInt& x : v.cells) {
    if (s == kOk) s = BigMul(poller, x, x, m.denom());
  }
  return s;
}

}  // namespace exact_detail

Status ReferenceSolve(Poller* poller, const TMatData& m, const TMatData& b, TMatData& x,
                      TMatData& k, int32_t& rank) {
  if (b.rows != m.rows || b.cols != 1) return kInconsistent;
  try {
    return Solve(poller, m, b, x, k, rank);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
