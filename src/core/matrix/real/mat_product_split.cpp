#include "core/matrix/real/mat_product_split.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tabulo {

#if defined(__x86_64__)

// Only this file uses AVX2 and FMA, and only after SplitKernelAvailable() said yes.
#define TABULO_SPLIT_TARGET __attribute__((target("avx2,fma")))

namespace {

// How the vector unit rounds a product P = x * b, x = xh + xl and b = bh + bl, without the 64-bit
// mantissa that the x87 unit has:
//   p = xh * bh rounded to a double, E its binade (2^E <= |p| < 2^(E+1)), u = 2^(E-63) the
//   extended ulp there; e = xh * bh - p exactly (one fma); y = xh * (rho * bh + bl) + e (two more
//   fmas) stands for T = P - p = e + xh * bl + xl * bh + xl * bl with |y - T| <= 2^-39 u, since
//   |xl|, |bl| <= 2^-53 of their high parts and each of the two roundings and the dropped xl * bl
//   stays below 2^(E-103).
// The x87 unit then forms p + y rounded to extended, which is P rounded unless a rounding
// boundary lies between p + y and P. p is a multiple of 2^11 u, and the boundaries near it sit at
// p plus odd multiples of u / 2 in p's binade, of u / 4 in the binade below and of u in the one
// above: whichever binade P falls in, only the fraction of 4y / u matters, and it must keep
// clear of 0. Adding C = 1.5 * 2^(E-45), whose ulp is
// u * 2^-34, leaves that fraction in the low 32 bits of y + C (|y| < 2^(E-50) keeps the sum in
// C's binade); C carries 2 more such ulps, so a fraction within 2^-31 of an integer reads <= 4
// there, far above the error bounds. The refusals fall on products that (nearly) fit 64 bits,
// such as those of small integers, and on one term in about 2^30 otherwise. No product here
// mixes a plain multiply into an add, so floating-point contraction cannot change these values.
// Every input in [2^-300, 2^300] keeps all of it clear of underflow and overflow.
constexpr size_t kLag = 8;  // products in flight between the vector unit and the x87 unit
constexpr size_t kSlots = 2 * kLag;
constexpr size_t kSlotSize = 2 * kPanelWidth;  // four p, then four y

struct Constants {
  __m256i expmask;  // the exponent bits of a double
  __m256d c;        // C / 2^E
};

// Rounds the four products of term t into slot as p and y; returns per 32-bit lane a value that
// is at most 4 on trouble (the high halves never are).
TABULO_SPLIT_TARGET inline __attribute__((always_inline)) __m256i Term(const Constants& k,
                                                                       const SplitEntry& x,
                                                                       const double* b,
                                                                       double* slot) {
  const __m256d xh = _mm256_broadcast_sd(&x.hi), rho = _mm256_broadcast_sd(&x.rho);
  const __m256d bh = _mm256_loadu_pd(b), bl = _mm256_loadu_pd(b + kPanelWidth);
  const __m256d p = _mm256_mul_pd(xh, bh);
  const __m256d e = _mm256_fmsub_pd(xh, bh, p);
  const __m256d y = _mm256_fmadd_pd(xh, _mm256_fmadd_pd(rho, bh, bl), e);
  _mm256_store_pd(slot, p);
  _mm256_store_pd(slot + kPanelWidth, y);
  const __m256d binade = _mm256_and_pd(p, _mm256_castsi256_pd(k.expmask));
  return _mm256_castpd_si256(_mm256_fmadd_pd(binade, k.c, y));
}

// The x87 unit's share: each product rounded to extended, then the running sums.
inline void Accumulate(const double* slot, Real& s0, Real& s1, Real& s2, Real& s3) {
  s0 += Real(slot[0]) + slot[4];
  s1 += Real(slot[1]) + slot[5];
  s2 += Real(slot[2]) + slot[6];
  s3 += Real(slot[3]) + slot[7];
}

TABULO_SPLIT_TARGET bool Clear(__m256i least) {
  alignas(32) uint32_t lanes[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), least);
  bool clear = true;
  for (uint32_t lane : lanes) clear = clear && lane > 4;
  return clear;
}

// SplitDot4's range: every high part nonzero with magnitude in [2^-300, 2^300], the rule its
// callers judge the entries by.
[[maybe_unused]] bool SplitRangeHolds(const SplitEntry* x, const double* panel, size_t inner) {
  auto in = [](double v) {
    const double m = std::fabs(v);
    return m >= 0x1p-300 && m <= 0x1p300;
  };
  for (size_t t = 0; t < inner; ++t) {
    if (!in(x[t].hi)) return false;
    for (size_t k = 0; k < kPanelWidth; ++k)
      if (!in(panel[t * 2 * kPanelWidth + k])) return false;
  }
  return true;
}

}  // namespace

bool SplitKernelAvailable() {
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  }();
  return available;
}

// The vector unit runs kLag terms ahead of the x87 unit through a ring of slots in memory, so
// neither waits for the other's latency.
TABULO_SPLIT_TARGET bool SplitDot4(const SplitEntry* x, const double* panel, size_t inner,
                                   Real s[kPanelWidth]) {
  assert(SplitRangeHolds(x, panel, inner));
  const Constants k{_mm256_set1_epi64x(0x7FF0000000000000LL), _mm256_set1_pd(0x1.8p-45 + 0x1p-96)};
  alignas(32) double ring[kSlots * kSlotSize];
  __m256i least = _mm256_set1_epi32(-1);
  Real s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  auto slot = [&](size_t t) { return ring + (t % kSlots) * kSlotSize; };
  size_t t = 0;
  for (; t < inner && t < kLag; ++t)
    least = _mm256_min_epu32(least, Term(k, x[t], panel + t * kSlotSize, slot(t)));
  // Whole rounds of kLag terms fill one half of the ring while the x87 unit empties the other.
  for (; t + kLag <= inner; t += kLag) {
    double* fill = slot(t);
    const double* empty = slot(t - kLag);
#pragma GCC unroll 8
    for (size_t u = 0; u < kLag; ++u) {
      least = _mm256_min_epu32(
          least, Term(k, x[t + u], panel + (t + u) * kSlotSize, fill + u * kSlotSize));
      Accumulate(empty + u * kSlotSize, s0, s1, s2, s3);
    }
  }
  for (; t < inner; ++t) {
    least = _mm256_min_epu32(least, Term(k, x[t], panel + t * kSlotSize, slot(t)));
    Accumulate(slot(t - kLag), s0, s1, s2, s3);
  }
  for (size_t u = inner > kLag ? inner - kLag : 0; u < inner; ++u)
    Accumulate(slot(u), s0, s1, s2, s3);
  s[0] = s0;
  s[1] = s1;
  s[2] = s2;
  s[3] = s3;
  return Clear(least);
}

#else

bool SplitKernelAvailable() {
  return false;
}

bool SplitDot4(const SplitEntry*, const double*, size_t, Real*) {
  return false;
}

#endif

}  // namespace tabulo
