// Projections onto, and reflections in, the hyperplane perpendicular to a vector.
#include <new>

#include "core/analysis/generators.h"
#include "core/matrix/exact/exact.h"

namespace tabulo {
namespace {

const char* Notes(bool projection) {
  return projection ? "proje\xe7\xe3o" : "reflex\xe3o";
}

// The vector checks shared by both kinds: kMatrixNotFound, or kInconsistent unless v is a row
// or a column of at least two entries. n is its length.
Status CheckVector(const TMatData* v, int32_t& n) {
  if (!v) return kMatrixNotFound;
  // A 1 x 1 matrix fails on the count, a 2 x 2 one on having neither a single row nor a single
  // column.
  if (v->count() < 2 || (v->rows != 1 && v->cols != 1)) return kInconsistent;
  n = int32_t(v->count());
  return kOk;
}

// The n x n result, refused like a failed allocation when it passes what a matrix may hold.
Status MakeSquare(TMatData& m, MatKind kind, int32_t n) {
  if (int64_t(n) * n > kMaxEntries) return kNoMemory;
  return MakeMatrix(m, kind, n, n);
}

// Each entry is k v_i v_j / s with s = v' v, plus 1 on the diagonal. For v = (3, 4), s is 25, and
// the projection's first row is 1 - 9/25 = 0.64 and -12/25 = -0.48.
Status BuildReal(const TMatData& v, int32_t n, bool projection, TMatData& m) {
  TCplx s = CplxZero;
  for (int32_t i = 0; i < n; ++i) s = CplxAdd(s, CplxMul(v.entries[i], v.entries[i]));
  if (CplxTaxi(s) < ZeroTol) return kDivisionByZero;
  TCplx reciprocal = CplxZero;
  CplxDiv(CplxOne, s, reciprocal);
  Status st = MakeSquare(m, mkReal, n);
  if (st != kOk) return st;
  const TCplx k{projection ? -1.0L : -2.0L, 0};
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      TCplx e = CplxMul(CplxMul(CplxMul(k, v.entries[i]), v.entries[j]), reciprocal);
      m.at(i, j) = i == j ? CplxAdd(e, CplxOne) : e;
    }
  }
  return kOk;
}

// Works on numerators over the common denominator s, so nothing is divided. The vector's own
// denominator would cancel between v v' and v' v, so it is not read. For v = (1, 2), s is 5 and
// the projection's numerators are 4, -2, -2 and 1.
Status BuildInteger(const TMatData& v, int32_t n, bool projection, Poller* poller, TMatData& m) {
  const TBigInt* a = v.integers.data();
  TBigInt s, product;
  Status st = SumOfSquares(poller, a, n, s);
  if (st != kOk) return st;
  if (BigIsZero(s)) return kDivisionByZero;
  st = MakeSquare(m, mkInteger, n);
  TBigInt factor;
  BigFromInt(factor, projection ? -1 : -2);
  // Both loops test st, so a failed MakeSquare skips them and a failed or stopped product ends
  // them with its status kept.
  for (int32_t i = 0; i < n && st == kOk; ++i) {
    for (int32_t j = 0; j < n && st == kOk; ++j) {
      TBigInt& e = m.num(i, j);
      st = BigMul(poller, product, a[i], a[j]);
      if (st == kOk) st = BigMul(poller, e, factor, product);
      if (st == kOk && i == j) st = BigAdd(e, e, s);
    }
  }
  // Moved only now, because every diagonal entry above adds s.
  if (st == kOk) m.denom() = std::move(s);
  return st;
}

// On failure m is left behind, so a partly filled matrix does not reach the caller.
GeneratorResult Finish(Status s, TMatData& m, bool projection) {
  if (s != kOk) return GeneratorResult{s, {}, {}};
  return GeneratorResult{kOk, std::move(m), Notes(projection)};
}

}  // namespace

GeneratorResult ProjectReflect(const TMatData* axis, bool projection) {
  TMatData m;
  int32_t n = 0;
  Status s = CheckVector(axis, n);
  try {
    if (s == kOk && axis->entries.size() < size_t(n)) s = kInconsistent;
    if (s == kOk) s = BuildReal(*axis, n, projection, m);
    return Finish(s, m, projection);
  } catch (const std::bad_alloc&) {
    return GeneratorResult{kNoMemory, {}, {}};
  }
}

GeneratorResult ProjectReflectInteger(const TMatData* axis, bool projection, Poller* poller) {
  TMatData m;
  int32_t n = 0;
  Status s = CheckVector(axis, n);
  try {
    // Asks for at least one big integer beyond the n numerators: for n = 3, three are refused and
    // four pass.
    if (s == kOk && axis->integers.size() <= size_t(n)) s = kInconsistent;
    if (s == kOk) s = BuildInteger(*axis, n, projection, poller, m);
    return Finish(s, m, projection);
  } catch (const std::bad_alloc&) {
    return GeneratorResult{kNoMemory, {}, {}};
  }
}

}  // namespace tabulo
