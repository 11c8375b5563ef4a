/*
 * Supplies primes from 2^31 downwards, arithmetic modulo them, and size estimates for big
 * integers. The estimates stay in logarithms, with -1 marking a zero, so numbers far outside the
 * range of a double can still be compared and summed. Log2Length combines the other two:
 * Log2Magnitude for each entry, Log2Sum for their squares.
 */
#include "core/matrix/exact/exact_residues.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tabulo::exact_detail {

namespace {

u64 PowMod(u64 a, u64 e, u64 p) {
  u64 r = 1;
  for (a %= p; e > 0; e >>= 1, a = a * a % p) {
    if (e & 1) r = r * a % p;
  }
  return r;
}

// Miller-Rabin with the bases 2, 7 and 61, exact for every n below 2^32.
bool IsPrime(u32 n) {
  if (n % 2 == 0) return n == 2;
  u32 d = n - 1;
  int s = 0;
  for (; d % 2 == 0; d /= 2) ++s;
  for (u64 a : {2u, 7u, 61u}) {
    u64 x = PowMod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int i = 1; i < s && composite; ++i) {
      x = x * x % n;
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

}  // namespace

u64 InvMod(u64 a, u64 p) {
  // The extended Euclidean algorithm on 32-bit remainders: far fewer steps than Fermat's power.
  u32 r0 = u32(p), r1 = u32(a % p);
  // Each step keeps t0 * a = r0 modulo p, so t0 is the inverse when r0 ends at 1. For a = 3 and p
  // = 7 it ends at -2, returned as 5.
  int64_t t0 = 0, t1 = 1;
  while (r1 != 0) {
    const u32 q = r0 / r1;
    r0 = std::exchange(r1, r0 - q * r1);
    t0 = std::exchange(t1, t0 - int64_t(q) * t1);
  }
  return u64(t0 < 0 ? t0 + int64_t(p) : t0);
}

u32 PrimeAt(size_t i) {
  static std::vector<u32> primes;
  // The search resumes below the last prime kept and stays on odd numbers, so the list has no gaps
  // in whatever order indices are requested.
  u32 candidate = primes.empty() ? (1u << 31) - 1 : primes.back() - 2;
  while (primes.size() <= i) {
    while (!IsPrime(candidate)) candidate -= 2;
    primes.push_back(candidate);
    candidate -= 2;
  }
  return primes[i];
}

u32 Residue(const TBigInt& x, u32 p) {
  u64 r = 0;
  for (int32_t i = x.top(); i >= 0; --i) r = (r * TBigInt::kBase + u64(x.cell(i))) % p;
  // The cells hold the magnitude; a negative x maps to p - r, except that r = 0 must stay 0 to
  // remain below p.
  return IsNegative(x) && r != 0 ? u32(p - r) : u32(r);
}

double Log2Sum(const double* l, size_t n) {
  const double top = n == 0 ? -1 : *std::max_element(l, l + n);
  if (top < 0) return -1;
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    // Dividing by the largest term keeps exp2 at 1 or less. For l = {3, 3, -1} the sum is 2 and
    // the result 3 + 1 = 4, the log2 of 8 + 8.
    if (l[i] >= 0) sum += std::exp2(l[i] - top);
  }
  return top + std::log2(sum);
}

double Log2Length(const TBigInt* first, int32_t n, size_t stride) {
  std::vector<double> squares(size_t(std::max(n, 0)));
  for (int32_t k = 0; k < n; ++k) {
    const double l = Log2Magnitude(first[size_t(k) * stride]);
    squares[size_t(k)] = l < 0 ? -1 : 2 * l;
  }
  return Log2Sum(squares.data(), squares.size()) / 2;
}

double Log2Magnitude(const TBigInt& x) {
  if (BigIsZero(x)) return -1;
  double lead = 0;
  // Three leading cells stay below 10^12, which a double holds exactly; every cell under them adds
  // log2(1e4).
  for (int32_t i = x.top(); i >= std::max(0, x.top() - 2); --i) lead = lead * 1e4 + x.cell(i);
  return std::log2(lead) + std::max(0, x.top() - 2) * std::log2(1e4);
}

TABULO_VECTOR_CLONES void MulAll(u32* __restrict out, const u32* __restrict in, size_t count,
                                 const ShoupFactor& f, u32 p) {
  // The restrict qualifiers rule out scaling in place: out and in must not overlap.
  for (size_t e = 0; e < count; ++e) out[e] = f.Mul(in[e], p);
}

}  // namespace tabulo::exact_detail
