#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/numbers/bigint.h"
#include "core/numbers/vector_clones.h"

// The products, divisions and gcds work on limbs of two cells (base 10^8, least significant
// first): half as many steps as cells, and every product of two limbs still fits in 64 bits.
namespace tabulo::bigint_detail {

using Limb = uint32_t;
constexpr Limb kLimbBase = 100000000;
// Below this many limbs in the shorter factor the schoolbook product is faster than splitting.
constexpr int32_t kKaratsubaLimbs = 128;

// A scratch array that lives on the stack while it is small.
template <class T, size_t kInline = 64>
class Scratch {
 public:
  explicit Scratch(size_t n) {
    if (n > kInline) {
      heap_.reset(new T[n]);
      data_ = heap_.get();
    }
  }
  T* data() { return data_; }
  T& operator[](size_t i) { return data_[i]; }

 private:
  T inline_[kInline];
  std::unique_ptr<T[]> heap_;
  T* data_ = inline_;
};

// Limbs needed for abs(x).
inline int32_t LimbCount(const TBigInt& x) {
  return (x.cells() + 1) / 2;
}
// Writes abs(x) as LimbCount(x) limbs.
void ToLimbs(const TBigInt& x, Limb* out);
// out = the n limbs (leading zero limbs allowed), not negative. May throw std::bad_alloc.
void FromLimbs(const Limb* limbs, int32_t n, TBigInt& out);
// Length of the first n limbs without leading zero limbs (at least 1).
int32_t TrimLimbs(const Limb* limbs, int32_t n);
// -1, 0, +1 comparing a and b of the same length n.
int CompareLimbs(const Limb* a, const Limb* b, int32_t n);

// r[0 .. na] = a + b with na >= nb, the carry in r[na] (returned too); r may be a or b.
Limb AddLimbs(Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb);
// a[0 .. na) -= b[0 .. nb), na >= nb, the result not negative.
void SubLimbsInPlace(Limb* a, int32_t na, const Limb* b, int32_t nb);
// a[0 .. na) += b[0 .. nb), na >= nb; a carry out of a's top is dropped (callers know it is 0).
void AddLimbsInPlace(Limb* a, int32_t na, const Limb* b, int32_t nb);

// r[0 .. na + nb) = a * b. False when the poller said stop.
bool MulLimbs(Poller* poller, Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb);

// Divisors of at least this many limbs, with quotients at least as long, are divided recursively,
// so that the bulk of the work is done by the fast products. Below, long division is faster: its
// vector loop outruns the products until their Karatsuba levels pile up. A shorter quotient
// would still cost the recursion a whole divisor-sized block.
constexpr int32_t kRecursiveDivisionLimbs = 3000;

// u[0 .. n) = u * f, returning the limb carried out of the top.
Limb ScaleLimbs(Limb* u, int32_t n, Limb f);
// u[0 .. n) = u div d from the top limb down; returns u mod d.
Limb DivideByLimb(Limb* u, int32_t n, Limb d);
// Schoolbook long division of u (nu limbs) by v (n >= 2 limbs, top limb non-zero), the top n
// limbs of u below v: q[0 .. nu - n) receives the quotient (unless q is null) and u[0 .. n) the
// remainder. False when the poller said stop. May throw std::bad_alloc.
bool DivideLong(Poller* poller, Limb* u, int32_t nu, const Limb* v, int32_t n, Limb* q);
// DivideLong for a divisor whose top limb is at least kLimbBase / 2.
bool DivideNormalized(Poller* poller, Limb* u, int32_t nu, const Limb* v, int32_t n, Limb* q);
// The same quotient and remainder as DivModLimbs for long operands, by Burnikel and Ziegler's
// recursive division. b's top limb is non-zero; r may be a.
bool DivideRecursive(Poller* poller, const Limb* a, int32_t na, const Limb* b, int32_t nb, Limb* q,
                     Limb* r);

// q[0 .. na - nb] = a div b (unless q is null) and r[0 .. nb) = a mod b, for na >= nb >= 1 and
// b's top limb non-zero; work holds na + nb + 1 limbs. r may be a. False when the poller said stop.
bool DivModLimbs(Poller* poller, const Limb* a, int32_t na, const Limb* b, int32_t nb, Limb* q,
                 Limb* r, Limb* work);

}  // namespace tabulo::bigint_detail
