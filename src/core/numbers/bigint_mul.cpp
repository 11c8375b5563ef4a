#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_internal.h"
#include "core/numbers/bigint_limbs.h"

namespace tabulo {

namespace bigint_detail {
namespace {

// Schoolbook product, shorter factor b in the outer loop, four of its limbs at a time: each pass
// over the 64-bit column sums adds four products to every column, and consecutive passes touch
// the sums at the same alignment, so the vector loads meet the stores they follow whole. A column
// takes at most nb products below 10^16 each, so it cannot overflow while nb < 1800; one carry
// pass at the end.
TABULO_VECTOR_CLONES bool MulBasecase(Poller* poller, Limb* r, const Limb* a, int32_t na,
                                      const Limb* b, int32_t nb) {
  const size_t n = size_t(na) + nb;
  Scratch<uint64_t, 2 * kKaratsubaLimbs + 2> acc(n + 3);
  Scratch<Limb, 2 * kKaratsubaLimbs + 8> padded(size_t(na) + 6);
  uint64_t* s = acc.data();
  Limb* ap = padded.data();  // a with three zero limbs on either side
  std::memset(s, 0, sizeof(uint64_t) * (n + 3));
  std::fill(ap, ap + 3, 0);
  std::copy(a, a + na, ap + 3);
  std::fill(ap + 3 + na, ap + 6 + na, 0);
  int32_t i = 0;
  for (; i + 4 <= nb; i += 4) {
    const uint64_t b0 = b[i], b1 = b[i + 1], b2 = b[i + 2], b3 = b[i + 3];
    uint64_t* col = s + i;
    for (int32_t j = 0; j < na + 3; ++j)
      col[j] += b0 * ap[j + 3] + b1 * ap[j + 2] + b2 * ap[j + 1] + b3 * ap[j];
    if (PollStop(poller, 4 * int64_t(na))) return false;
  }
  for (; i < nb; ++i) {
    const uint64_t bi = b[i];
    uint64_t* col = s + i;
    for (int32_t j = 0; j < na; ++j) col[j] += bi * a[j];
    if (PollStop(poller, na)) return false;
  }
  uint64_t carry = 0;
  for (size_t k = 0; k < n; ++k) {
    uint64_t t = s[k] + carry;
    carry = t / kLimbBase;
    r[k] = Limb(t - carry * kLimbBase);
  }
  return true;
}

bool MulRec(Poller* poller, Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb,
            Limb* work);

// A factor at least twice as long as the other is cut into pieces as long as the other.
bool MulUnbalanced(Poller* poller, Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb,
                   Limb* work) {
  std::memset(r, 0, sizeof(Limb) * (size_t(na) + nb));
  Limb* piece = work;
  for (int32_t offset = 0; offset < na; offset += nb) {
    int32_t len = std::min(nb, na - offset);
    if (!MulRec(poller, piece, a + offset, len, b, nb, work + 2 * nb)) return false;
    AddLimbsInPlace(r + offset, na + nb - offset, piece, len + nb);
  }
  return true;
}

// r[0 .. n) += m - p - q over the first `count` limbs of m, p and q (the net value is not
// negative and fits in r), in one pass: the carry runs from -3 to +1.
void AddMiddle(Limb* r, int32_t n, const Limb* m, const Limb* p, const Limb* q, int32_t count) {
  constexpr int64_t kBase = kLimbBase;
  int64_t carry = 0;
  int32_t i = 0;
  for (; i < count && i < n; ++i) {
    int64_t t = int64_t(r[i]) + m[i] - p[i] - q[i] + carry + 3 * kBase;  // in [0, 5 * kBase]
    int64_t c = (t >= kBase) + (t >= 2 * kBase) + (t >= 3 * kBase) + (t >= 4 * kBase);
    r[i] = Limb(t - c * kBase);
    carry = c - 3;
  }
  for (; carry > 0 && i < n; ++i) {
    Limb v = r[i] + 1;
    carry = v == kLimbBase;
    r[i] = carry ? 0 : v;
  }
}

// Karatsuba: with a = a1 B^h + a0 and b = b1 B^h + b0, the middle term is
// (a0 + a1)(b0 + b1) - a0 b0 - a1 b1, three half-size products instead of four.
bool MulKaratsuba(Poller* poller, Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb,
                  Limb* work) {
  const int32_t h = (na + 1) / 2, n = na + nb, high = n - 2 * h;  // high <= 2h
  Limb* low = work;                                               // a0 b0, padded to 2h + 2 limbs
  Limb* top = low + 2 * h + 2;                                    // a1 b1, padded to 2h + 2 limbs
  Limb* sa = top + 2 * h + 2;
  Limb* sb = sa + h + 1;
  Limb* mid = sb + h + 1;
  Limb* deeper = mid + 2 * h + 2;
  if (!MulRec(poller, low, a, h, b, h, deeper)) return false;
  if (!MulRec(poller, top, a + h, na - h, b + h, nb - h, deeper)) return false;
  std::fill(low + 2 * h, low + 2 * h + 2, 0);
  std::fill(top + high, top + 2 * h + 2, 0);
  AddLimbs(sa, a, h, a + h, na - h);
  AddLimbs(sb, b, h, b + h, nb - h);
  if (!MulRec(poller, mid, sa, h + 1, sb, h + 1, deeper)) return false;
  std::copy(low, low + 2 * h, r);
  std::copy(top, top + high, r + 2 * h);
  AddMiddle(r + h, n - h, mid, low, top, 2 * h + 2);
  return true;
}

bool MulRec(Poller* poller, Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb,
            Limb* work) {
  if (na < nb) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  if (nb < kKaratsubaLimbs) return MulBasecase(poller, r, a, na, b, nb);
  if (nb <= (na + 1) / 2) return MulUnbalanced(poller, r, a, na, b, nb, work);
  return MulKaratsuba(poller, r, a, na, b, nb, work);
}

}  // namespace

bool MulLimbs(Poller* poller, Limb* r, const Limb* a, int32_t na, const Limb* b, int32_t nb) {
  if (std::min(na, nb) < kKaratsubaLimbs) return MulRec(poller, r, a, na, b, nb, nullptr);
  // Each Karatsuba level takes about four times its half length and the next level half as
  // much again; cut pieces take twice the shorter length on top.
  Scratch<Limb, 1> work(8 * (size_t(na) + nb) + 256);
  return MulRec(poller, r, a, na, b, nb, work.data());
}

bool MulAbs(Poller* poller, TBigInt& out, const TBigInt& x, const TBigInt& y) {
  if (x.top() <= 1 && y.top() <= 1) {  // the common case: a product below 10^16
    SetWord(out, WordValue(x) * WordValue(y));
    return !PollStop(poller, 1);
  }
  // The product has at least top(x) + top(y) + 1 cells: refuse it before the work, not after.
  if (int64_t(x.top()) + y.top() + 1 > TBigInt::CellLimit()) throw std::bad_alloc();
  const int32_t nx = LimbCount(x), ny = LimbCount(y);
  Scratch<Limb> la{size_t(nx)}, lb{size_t(ny)}, lr{size_t(nx) + ny};
  ToLimbs(x, la.data());
  ToLimbs(y, lb.data());
  if (!MulLimbs(poller, lr.data(), la.data(), nx, lb.data(), ny)) return false;
  FromLimbs(lr.data(), nx + ny, out);
  return true;
}

}  // namespace bigint_detail

Status BigMul(Poller* poller, TBigInt& out, const TBigInt& x, const TBigInt& y) {
  if (BigIsZero(x) || BigIsZero(y)) {
    out.SetSmall(0);
    return kOk;
  }
  bool negative = x.negative() != y.negative();
  try {
    if (!bigint_detail::MulAbs(poller, out, x, y)) {
      out.SetSmall(1);
      return kStopped;
    }
    out.set_negative(negative);
    return kOk;
  } catch (const std::bad_alloc&) {
    out.SetSmall(1);
    return kNoMemory;
  }
}

}  // namespace tabulo
