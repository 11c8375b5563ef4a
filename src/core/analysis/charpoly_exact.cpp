#include "core/analysis/charpoly_exact.h"

#include <cmath>
#include <new>

#include "core/matrix/exact/exact_entry_residues.h"
#include "core/matrix/exact/exact_remainders.h"
#include "core/matrix/exact/exact_residues.h"
#include "core/numbers/vector_clones.h"

namespace tabulo {
namespace {

using exact_detail::Modulus;
using exact_detail::Reduced;
using exact_detail::ShoupFactor;
using exact_detail::u32;
using exact_detail::u64;

// Sums of products below 2^62 gathered in 64 bits: a sum that reaches 2^63 drops a multiple of
// p from [2^62, 2^63), so it stays below 2^63 until the one reduction at the end.
struct LazySum {
  explicit LazySum(u64 p) : drop(((u64(1) << 62) / p + 1) * p) {}
  u64 Add(u64 acc, u64 product) const {
    const u64 x = acc + product;
    return x - (drop & (0 - (x >> 63)));
  }
  u64 drop;
};

// row[k] -= f * pivot[k] modulo p for k < count.
TABULO_VECTOR_CLONES void SubMultiple(u32* __restrict row, const u32* __restrict pivot,
                                      size_t count, const ShoupFactor& f, u32 p) {
  for (size_t k = 0; k < count; ++k) row[k] = Reduced(row[k] + p - f.Mul(pivot[k], p), p);
}

// The sum of a[k] * b[k] over k < count, lazily reduced (below 2^63).
TABULO_VECTOR_CLONES u64 Dot(const u32* __restrict a, const u32* __restrict b, size_t count,
                             u64 drop) {
  u64 acc = 0;
  for (size_t k = 0; k < count; ++k) {
    const u64 x = acc + u64(a[k]) * b[k];
    acc = x - (drop & (0 - (x >> 63)));
  }
  return acc;
}

// Brings the n x n residues h (row-major) to upper Hessenberg form by similarity modulo p. For
// column j the eliminations of the rows below j + 1 form one Gauss transform M: the row steps
// first (row i -= u_i row j+1), then the one column step of M^-1 (column j+1 += sum u_i column
// i), which reads each row as a dot product with u.
void HessenbergModP(u32* h, size_t n, u32 p, std::vector<u32>& u) {
  const Modulus mod(p);
  const LazySum lazy(p);
  auto at = [&](size_t i, size_t j) -> u32& { return h[i * n + j]; };
  for (size_t j = 0; j + 2 < n; ++j) {
    size_t r = j + 1;
    while (r < n && at(r, j) == 0) ++r;
    if (r == n) continue;
    if (r != j + 1) {
      for (size_t k = 0; k < n; ++k) std::swap(at(r, k), at(j + 1, k));
      for (size_t k = 0; k < n; ++k) std::swap(at(k, r), at(k, j + 1));
    }
    const u64 inverse = exact_detail::InvMod(at(j + 1, j), p);
    u.assign(n, 0);
    bool any = false;
    for (size_t i = j + 2; i < n; ++i) {
      if (at(i, j) == 0) continue;
      u[i] = u32(mod.Reduce(u64(at(i, j)) * inverse));
      any = true;
      SubMultiple(&at(i, j), &at(j + 1, j), n - j, ShoupFactor(u[i], p), p);
    }
    if (!any) continue;
    for (size_t k = 0; k < n; ++k) {
      const u64 add = Dot(&at(k, j + 2), &u[j + 2], n - j - 2, lazy.drop);
      at(k, j + 1) = u32(mod.Reduce(at(k, j + 1) + mod.Reduce(add)));
    }
  }
}

// The characteristic polynomial of the upper Hessenberg h modulo p, increasing powers, into
// out[0 .. n]. With p_m that of the leading m x m block,
//   p_m = (x - h_mm) p_{m-1} - sum_{i<m} h_im (h_{i+1,i} ... h_{m,m-1}) p_{i-1}.
void HessenbergCharPolyModP(const u32* h, size_t n, u32 p, std::vector<u32>& polys, u32* out) {
  const Modulus mod(p);
  const LazySum lazy(p);
  auto at = [&](size_t i, size_t j) { return u64(h[i * n + j]); };
  const size_t stride = n + 1;
  polys.assign((n + 1) * stride, 0);
  polys[0] = 1;  // p_0 = 1
  std::vector<u64> acc(n + 1);
  for (size_t m = 1; m <= n; ++m) {
    const u32* prev = &polys[(m - 1) * stride];
    u32* cur = &polys[m * stride];
    std::fill(acc.begin(), acc.end(), 0);
    u64 chain = 1;  // h_{i+1,i} ... h_{m-1,m-2} in 0-based indices, for i from m-1 down
    for (size_t i = m - 1; i-- > 0;) {
      chain = mod.Reduce(chain * at(i + 1, i));
      if (chain == 0) break;
      const u64 c = mod.Reduce(chain * at(i, m - 1));
      const u32* q = &polys[i * stride];  // p_i, degree i
      for (size_t k = 0; k <= i; ++k) acc[k] = lazy.Add(acc[k], c * q[k]);
    }
    const u64 diagonal = at(m - 1, m - 1);
    for (size_t k = 0; k <= m; ++k) {
      u64 v = k > 0 ? prev[k - 1] : 0;                     // x p_{m-1}
      if (k < m) v += p - mod.Reduce(diagonal * prev[k]);  // - h_mm p_{m-1}
      v += p - mod.Reduce(acc[k]);
      cur[k] = u32(mod.Reduce(v));
    }
  }
  for (size_t k = 0; k <= n; ++k) out[k] = polys[n * stride + k];
}

}  // namespace

double CharPolyBoundBits(const TBigInt* entries, int32_t n) {
  double bits = 0;
  for (int32_t i = 0; i < n; ++i) {
    const double rowBits = exact_detail::Log2Length(entries + size_t(i) * n, n, 1);
    // log2(1 + 2^rowBits), with a zero row (rowBits < 0) adding nothing.
    if (rowBits >= 0) bits += rowBits + std::log2(1 + std::exp2(-rowBits));
  }
  return bits;
}

Status IntegerCharPoly(const TBigInt* entries, int32_t n, Poller* poller,
                       std::vector<TBigInt>& coefficients) {
  try {
    if (n <= 0) {
      coefficients.assign(1, TBigInt());
      BigFromInt(coefficients[0], 1);
      return kOk;
    }
    const size_t count = size_t(n) * n, length = size_t(n) + 1;
    // Twice the bound for the sign, and a margin for the bound's own rounding.
    const double need = CharPolyBoundBits(entries, n) * (1 + 1e-9) + 3;
    const size_t primes = size_t(std::ceil(need / exact_detail::kBitsPerPrime));
    const exact_detail::EntryResidues residues(std::vector<TBigInt>(entries, entries + count));
    std::vector<u32> images(primes * length), h(count), u, polys, used;
    for (size_t i = 0; i < primes; ++i) {
      const u32 p = exact_detail::PrimeAt(i);
      residues.Read(p, h.data());
      HessenbergModP(h.data(), size_t(n), p, u);
      HessenbergCharPolyModP(h.data(), size_t(n), p, polys, images.data() + i * length);
      used.push_back(p);
      // One unit per prime and one for the rebuild: the busy box's bar for the report.
      ReportProgress(poller, int64_t(i + 1), int64_t(primes + 1));
      if (PollStop(poller, int64_t(count) * n)) return kStopped;
    }
    exact_detail::Remainders crt(std::move(used));
    if (!crt.ToDigits(poller, images.data(), length, length)) return kStopped;
    ReportProgress(poller, int64_t(primes + 1), int64_t(primes + 1));
    std::vector<TBigInt> c(length);
    // The images hold increasing powers; the result is in decreasing ones.
    for (size_t k = 0; k < length; ++k) crt.Rebuild(images.data() + k, length, c[length - 1 - k]);
    coefficients = std::move(c);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
