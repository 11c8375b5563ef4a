#include <cassert>
#include <new>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"
#include "core/matrix/exact/exact_reference.h"
#include "core/numbers/fraction.h"

// A regular square system needs no elimination to find what the elimination would hand out.
// Its back substitution ends every unknown but the last with a difference in lowest terms as soon
// as some later unknown is non-zero, so those entries are the solution's own reduced fractions.
// The last unknown keeps v / p from the last row of the triangular form, and p is fixed by the
// matrix alone: the row operations keep the gcd of the minors of the leading columns, so the
// product of the first n - 1 pivots is the gcd of the adjugate's last row and p = |det| over it.
namespace tabulo {

using namespace exact_detail;

namespace exact_detail {

namespace {

struct Fraction {
  TBigInt num, den;
};

// y = adj * v.
Status Apply(Poller* poller, IntRows& adj, IntRows& v, int32_t n, std::vector<TBigInt>& y) {
  y.assign(size_t(n), TBigInt());
  TBigInt product;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      if (Status s = AddProduct(poller, y[size_t(i)], adj.at(i, j), v.at(j, 0), product);
          s != kOk) {
        return s;
      }
    }
  }
  return kOk;
}

// The last unknown as v / p: p = |det| / g for g the gcd of the adjugate's last row, and
// v = sign(det) * y / g.
Status LastUnknown(Poller* poller, IntRows& adj, const TBigInt& det, const TBigInt& y, int32_t n,
                   Fraction& out) {
  TBigInt g, magnitude = det;
  BigFromInt(g, 0);
  Status s = kOk;
  for (int32_t j = 0; s == kOk && j < n; ++j) {
    if (!BigIsZero(adj.at(n - 1, j))) s = BigGcd(poller, g, adj.at(n - 1, j), g);
  }
  if (IsNegative(magnitude)) Negate(magnitude);
  if (s == kOk) s = ExactQuotient(poller, magnitude, g, out.den);
  if (s == kOk) s = ExactQuotient(poller, y, g, out.num);
  if (s == kOk && IsNegative(det)) Negate(out.num);
  return s;
}

// x over the lcm of the denominators, entry j = num_j * (lcm / den_j).
Status Gather(Poller* poller, std::vector<Fraction>& f, TMatData& x) {
  Status s = MakeMatrix(x, mkInteger, int32_t(f.size()), 1);
  for (size_t j = 0; s == kOk && j < f.size(); ++j)
    s = BigLcm(poller, x.denom(), f[j].den, x.denom());
  TBigInt factor;
  for (size_t j = 0; s == kOk && j < f.size(); ++j) {
    s = ExactQuotient(poller, x.denom(), f[j].den, factor);
    if (s == kOk) s = BigMul(poller, x.integers[j], f[j].num, factor);
  }
  return s;
}

}  // namespace

Status ModularSolve(Poller* poller, IntRows& w, IntRows& v, int32_t n, TMatData& x, bool& done) {
  done = false;
  IntRows adj;
  TBigInt det;
  bool singular = false;
  if (Status s = ModularAdjugate(poller, w, n, adj, det, singular); s != kOk || singular) return s;
  std::vector<TBigInt> y;
  if (Status s = Apply(poller, adj, v, n, y); s != kOk) return s;
  if (BigIsZero(y[size_t(n - 1)])) return kOk;
  std::vector<Fraction> f(static_cast<size_t>(n));
  Status s = LastUnknown(poller, adj, det, y[size_t(n - 1)], n, f[size_t(n - 1)]);
  for (int32_t j = 0; s == kOk && j + 1 < n; ++j) {
    Fraction& fj = f[size_t(j)];
    fj.num = std::move(y[size_t(j)]);
    fj.den = det;
    if (IsNegative(det)) {
      Negate(fj.num);
      Negate(fj.den);
    }
    s = ReduceFraction(poller, fj.num, fj.den);
  }
  TMatData out;
  if (s == kOk) s = Gather(poller, f, out);
  if (s != kOk) return s;
  x = std::move(out);
  done = true;
  return kOk;
}

}  // namespace exact_detail

Status ExactSolve(Poller* poller, const TMatData& m, const TMatData& b, TMatData& x, TMatData& k,
                  int32_t& rank) {
  assert(IntegerLayout(m) && IntegerLayout(b));
  if (b.rows != m.rows || b.cols != 1) return kInconsistent;
  if (m.rows == m.cols) {
    try {
      IntRows w, v;
      TMatData nx;
      bool done = false;
      Status s = ClearDenominators(poller, m, b, w, v);
      if (s == kOk) s = ModularSolve(poller, w, v, m.rows, nx, done);
      if (s != kOk) return s;
      if (done) {
        x = std::move(nx);
        k = TMatData();
        k.kind = mkInteger;
        rank = m.rows;
        return kOk;
      }
    } catch (const std::bad_alloc&) {
      return kNoMemory;
    }
  }
  return ReferenceSolve(poller, m, b, x, k, rank);
}

}  // namespace tabulo
