#include "core/matrix/exact_residues.h"

#include <algorithm>
#include <cmath>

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
  return PowMod(a, p - 2, p);
}

u32 PrimeAt(size_t i) {
  static std::vector<u32> primes;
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
  return IsNegative(x) && r != 0 ? u32(p - r) : u32(r);
}

double Log2Magnitude(const TBigInt& x) {
  if (BigIsZero(x)) return -1;
  double lead = 0;
  for (int32_t i = x.top(); i >= std::max(0, x.top() - 2); --i) lead = lead * 1e4 + x.cell(i);
  return std::log2(lead) + std::max(0, x.top() - 2) * std::log2(1e4);
}

}  // namespace tabulo::exact_detail
