#include <algorithm>
#include <cassert>

#include "core/numbers/bigint_limbs.h"

// Burnikel and Ziegler's recursive division: a 2n-by-n division becomes two 3n/2-by-n ones, each
// a half-size division of the top limbs and one product, so the work follows the fast products.
namespace tabulo::bigint_detail {
namespace {

// Blocks below this many limbs are divided by long division, which beats a product and a half-size
// division there.
constexpr int32_t kLongDivisionLimbs = 256;

void DecrementLimbs(Limb* q, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (q[i] != 0) {
      --q[i];
      return;
    }
    q[i] = kLimbBase - 1;
  }
}

bool Divide2By1(Poller* poller, const Limb* a, const Limb* b, int32_t n, Limb* q, Limb* r);

// a (3h limbs) by b (2h limbs, normalized), a < b * B^h: q gets h limbs, r gets 2h.
bool Divide3By2(Poller* poller, const Limb* a, const Limb* b, int32_t h, Limb* q, Limb* r) {
  const int32_t n = 2 * h;
  const Limb* bHigh = b + h;
  Scratch<Limb> x{size_t(n) + 2}, d{size_t(n) + 2};
  std::fill(x.data(), x.data() + n + 2, 0);
  std::copy(a, a + h, x.data());
  // x = r1 * B^h + the lowest third, where q, r1 divide the top two thirds by b's top half.
  if (CompareLimbs(a + n, bHigh, h) < 0) {
    if (!Divide2By1(poller, a + h, bHigh, h, q, x.data() + h)) return false;
  } else {
    // The top thirds are equal here; the estimate B^h - 1 leaves r1 = middle third + bHigh.
    std::fill(q, q + h, kLimbBase - 1);
    AddLimbs(x.data() + h, a + h, h, bHigh, h);
  }
  if (!MulLimbs(poller, d.data(), q, h, b, h)) return false;
  d[n] = d[n + 1] = 0;
  // The estimate is at most two too large.
  while (CompareLimbs(x.data(), d.data(), n + 2) < 0) {
    AddLimbsInPlace(x.data(), n + 2, b, n);
    DecrementLimbs(q, h);
  }
  SubLimbsInPlace(x.data(), n + 2, d.data(), n + 2);
  std::copy(x.data(), x.data() + n, r);
  return true;
}

// a (2n limbs) by b (n limbs, normalized), a < b * B^n: q and r get n limbs each.
bool Divide2By1(Poller* poller, const Limb* a, const Limb* b, int32_t n, Limb* q, Limb* r) {
  if (n % 2 == 1 || n < kLongDivisionLimbs) {
    Scratch<Limb> u{2 * size_t(n)};
    std::copy(a, a + 2 * n, u.data());
    if (!DivideNormalized(poller, u.data(), 2 * n, b, n, q)) return false;
    std::copy(u.data(), u.data() + n, r);
    return true;
  }
  const int32_t h = n / 2;
  Scratch<Limb> z{3 * size_t(h)};
  if (!Divide3By2(poller, a + h, b, h, q + h, z.data() + h)) return false;
  std::copy(a, a + h, z.data());
  return Divide3By2(poller, z.data(), b, h, q, r);
}

}  // namespace

bool DivideRecursive(Poller* poller, const Limb* a, int32_t na, const Limb* b, int32_t nb, Limb* q,
                     Limb* r) {
  assert(nb >= 1 && b[nb - 1] != 0);
  // Blocks of n = m * 2^k limbs, m below the threshold, so that every level halves evenly; both
  // operands move up by s limbs and are scaled so that the divisor's top limb is at least B / 2.
  int32_t m = nb, k = 0;
  while (m >= kLongDivisionLimbs) {
    m = (m + 1) / 2;
    ++k;
  }
  const int32_t n = m << k, s = n - nb;
  const Limb f = kLimbBase / (b[nb - 1] + 1);
  Scratch<Limb> bb{size_t(n)};
  std::fill(bb.data(), bb.data() + s, 0);
  std::copy(b, b + nb, bb.data() + s);
  ScaleLimbs(bb.data() + s, nb, f);
  // t blocks, as few as hold the scaled dividend. A top block that is not below the divisor is
  // less than twice it and gives up one divisor, a quotient limb 1: an extra block instead would
  // double the work of a 2n-by-n division whose quotient has n + 1 limbs.
  const int32_t scaled = na + s + 1;
  const int32_t room = std::max(2, (scaled + n - 1) / n);
  Scratch<Limb> aa{size_t(room) * n};
  std::fill(aa.data(), aa.data() + size_t(room) * n, 0);
  std::copy(a, a + na, aa.data() + s);
  aa[size_t(s) + na] = ScaleLimbs(aa.data() + s, na, f);
  const int32_t t = std::max(2, (TrimLimbs(aa.data(), scaled) + n - 1) / n);
  const int32_t qLength = na - nb + 1;
  if (q) std::fill(q, q + qLength, 0);
  Limb* topBlock = aa.data() + size_t(t - 1) * n;
  if (CompareLimbs(topBlock, bb.data(), n) >= 0) {
    SubLimbsInPlace(topBlock, n, bb.data(), n);
    if (q) q[size_t(t - 1) * n] = 1;
  }
  Scratch<Limb> z{2 * size_t(n)}, qb{size_t(n)}, rb{size_t(n)};
  std::copy(aa.data() + size_t(t - 2) * n, aa.data() + size_t(t) * n, z.data());
  for (int32_t i = t - 2; i >= 0; --i) {
    if (!Divide2By1(poller, z.data(), bb.data(), n, qb.data(), rb.data())) return false;
    for (int32_t j = 0; q && j < n && int64_t(i) * n + j < qLength; ++j) q[i * n + j] = qb[j];
    if (i > 0) {
      std::copy(rb.data(), rb.data() + n, z.data() + n);
      std::copy(aa.data() + size_t(i - 1) * n, aa.data() + size_t(i) * n, z.data());
    }
  }
  std::copy(rb.data() + s, rb.data() + n, r);
  DivideByLimb(r, nb, f);
  return true;
}

}  // namespace tabulo::bigint_detail
