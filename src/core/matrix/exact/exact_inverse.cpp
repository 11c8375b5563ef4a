#include <cassert>
#include <new>
#include <utility>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_internal.h"

// The inverse and determinant are unique once normalised, so they need not come from the
// Euclidean elimination that defines them (ReferenceInverse keeps that one for comparison): the
// determinant d and the adjugate d w^-1 of the numerators w are found by Chinese remaindering,
// and the inverse of m = w / den is den d w^-1 / d. Without the determinant, w^-1 = x / q comes
// from as few primes as its entries need, and the inverse is den x / q.
namespace tabulo {

using namespace exact_detail;

Status ExactInverse(Poller* poller, const TMatData& m, TMatData& inverse, TBigInt& detNum,
                    TBigInt& detDen) {
  assert(IntegerLayout(m));
  if (m.rows != m.cols) return kIncompatible;
  const int32_t n = m.rows;
  try {
    IntRows w = NumeratorRows(m), adj;
    TBigInt d;
    bool singular = false;
    if (Status s = ModularAdjugate(poller, w, n, adj, d, singular); s != kOk) return s;
    if (singular) {
      BigFromInt(detNum, 0);
      BigFromInt(detDen, 1);
      return kDivisionByZero;
    }
    return FinishInverse(poller, adj, d, d, m.denom(), n, inverse, detNum, detDen);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

Status ExactInverse(Poller* poller, const TMatData& m, TMatData& inverse) {
  assert(IntegerLayout(m));
  if (m.rows != m.cols) return kIncompatible;
  const int32_t n = m.rows;
  try {
    IntRows w = NumeratorRows(m), x;
    TBigInt q;
    bool singular = false;
    if (Status s = ModularInverse(poller, w, n, x, q, singular); s != kOk) return s;
    if (singular) return kDivisionByZero;
    return ScaledInverse(poller, x, q, m.denom(), n, inverse);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
