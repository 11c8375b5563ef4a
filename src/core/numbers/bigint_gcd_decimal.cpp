#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/numbers/bigint_gcd_words.h"

// Lehmer passes on the decimal limbs themselves, before any conversion to words. A pair that
// shares a long factor and has short cofactors (common among the numerators and denominators of
// exact work) collapses within a few passes, and then never pays for the quadratic conversion.
namespace tabulo::bigint_detail {

namespace {

// Cofactors stay within 2^31, so that a cofactor times a limb plus another such product and a
// carry fits in 64 signed bits.
constexpr int64_t kCofactorLimit = int64_t(1) << 31;

// The leading 17 to 18 decimal digits of a, and b's digits at the same places (b <= a, b at most
// one limb shorter than a, a at least three limbs).
void LeadingDigits(const Limb* a, const Limb* b, int32_t na, int32_t nb, uint64_t& x, uint64_t& y) {
  uint64_t bTop = nb == na ? b[na - 1] : 0;
  x = uint64_t(a[na - 1]) * kLimbBase + a[na - 2];
  y = bTop * kLimbBase + b[na - 2];
  uint64_t scale = 1;
  while (x * scale < 100000000000000000ull && scale < kLimbBase) scale *= 10;
  uint64_t drop = kLimbBase / scale;
  x = x * scale + a[na - 3] / drop;
  y = y * scale + b[na - 3] / drop;
}

// Lehmer's step on the leading digits (Knuth, algorithm L): the cofactors of as many Euclid steps
// as the digits decide for certain. False when not even one step was certain.
bool LehmerCofactors(uint64_t x, uint64_t y, int64_t& A, int64_t& B, int64_t& C, int64_t& D) {
  A = 1, B = 0, C = 0, D = 1;
  int64_t xs = int64_t(x), ys = int64_t(y);
  for (;;) {
    const int64_t n1 = xs + A, d1 = ys + C, n2 = xs + B, d2 = ys + D;
    if (d1 <= 0 || d2 <= 0 || n1 < 0 || n2 < 0) break;
    const int64_t q = n1 / d1;
    // A larger quotient would push a cofactor past the limit (and the products below past 64
    // bits). The same quotient must come out of the other end of the interval.
    if (q == 0 || q > kCofactorLimit) break;
    const __int128 span = __int128(q) * d2;
    if (span > n2 || n2 - span >= d2) break;
    int64_t nextC = A - q * C, nextD = B - q * D;
    if (std::llabs(nextC) > kCofactorLimit || std::llabs(nextD) > kCofactorLimit) break;
    A = C, B = D, C = nextC, D = nextD;
    int64_t nextY = xs - q * ys;
    xs = ys;
    ys = nextY;
  }
  return B != 0;
}

// x' = A x + B y and y' = C x + D y over n limbs, both known not to be negative. Every sum is
// lifted by K limbs of value (more than any cofactor combination can take away), so the carries
// come from unsigned divisions by a constant.
void Combine(Limb* x2, Limb* y2, const Limb* x, const Limb* y, int32_t n, int64_t A, int64_t B,
             int64_t C, int64_t D) {
  constexpr int64_t K = 4 * kCofactorLimit;
  constexpr int64_t kLift = K * int64_t(kLimbBase);
  int64_t cx = 0, cy = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint64_t tx = uint64_t(A * x[i] + B * y[i] + cx + kLift);
    uint64_t ty = uint64_t(C * x[i] + D * y[i] + cy + kLift);
    uint64_t qx = tx / kLimbBase, qy = ty / kLimbBase;
    x2[i] = Limb(tx - qx * kLimbBase);
    y2[i] = Limb(ty - qy * kLimbBase);
    cx = int64_t(qx) - K;
    cy = int64_t(qy) - K;
  }
}

}  // namespace

bool DecimalLehmerPasses(Poller* poller, Limb* x, Limb* y, int32_t n, int passes) {
  Scratch<Limb> t1{size_t(n)}, t2{size_t(n)}, work{2 * size_t(n) + 1};
  Limb* a = x;
  Limb* b = y;
  Limb* spare1 = t1.data();
  Limb* spare2 = t2.data();
  int32_t na = TrimLimbs(a, n), nb = TrimLimbs(b, n);
  for (int pass = 0; pass < passes && !(nb == 1 && b[0] == 0) && na >= 3 && nb >= na - 1; ++pass) {
    int64_t A, B, C, D;
    uint64_t ah, bh;
    LeadingDigits(a, b, na, nb, ah, bh);
    if (!LehmerCofactors(ah, bh, A, B, C, D)) {
      // The leading digits cannot decide when the quotient is (nearly) exact, as it is at the
      // end of a long common factor: one division takes the step instead.
      if (!DivModLimbs(poller, a, na, b, nb, nullptr, a, work.data())) return false;
      std::fill(a + nb, a + n, 0);
      std::swap(a, b);
      na = nb;
      nb = TrimLimbs(b, na);
      continue;
    }
    Combine(spare1, spare2, a, b, na, A, B, C, D);
    std::fill(spare1 + na, spare1 + n, 0);
    std::fill(spare2 + na, spare2 + n, 0);
    std::swap(a, spare1);
    std::swap(b, spare2);
    if (PollStop(poller, na)) return false;
    na = TrimLimbs(a, na);
    nb = TrimLimbs(b, na);
  }
  // The pair may have ended in any two of the four arrays, x and y exchanged included.
  if (b == x) {
    std::copy(b, b + n, a == spare1 ? spare2 : spare1);
    b = a == spare1 ? spare2 : spare1;
  }
  if (a != x) std::copy(a, a + n, x);
  if (b != y) std::copy(b, b + n, y);
  return true;
}

}  // namespace tabulo::bigint_detail
