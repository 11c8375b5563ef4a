#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/analysis/poly.h"
#include "core/numbers/poller.h"

// The characteristic polynomial of an upper Hessenberg matrix, real or complex, from the
// recurrence over its leading blocks: one implementation for both kinds of entry.
namespace tabulo::charpoly_detail {

// The coefficients of det(xI - H) for the m x m Hessenberg h (row-major, entries Real or
// std::complex<Real>) in decreasing powers, into out; false when the poller stops it.
template <class T>
bool HessenbergCharPoly(const std::vector<T>& h, size_t m, Poller* poller, Poly& out) {
  auto at = [&](size_t i, size_t j) { return h[i * m + j]; };
  // p_k, the polynomial of the leading k x k block, in increasing powers:
  //   p_k = (x - h_kk) p_{k-1} - sum_{i<k} h_ik (h_{i+1,i} ... h_{k,k-1}) p_{i-1}.
  std::vector<std::vector<T>> p(m + 1);
  p[0] = {T(1)};
  for (size_t k = 1; k <= m; ++k) {
    std::vector<T> cur(k + 1, T(0));
    for (size_t d = 0; d < k; ++d) {
      cur[d + 1] += p[k - 1][d];
      cur[d] -= at(k - 1, k - 1) * p[k - 1][d];
    }
    T chain = T(1);
    for (size_t i = k - 1; i-- > 0;) {
      chain *= at(i + 1, i);
      if (chain == T(0)) break;
      const T c = chain * at(i, k - 1);
      for (size_t d = 0; d <= i; ++d) cur[d] -= c * p[i][d];
    }
    p[k] = std::move(cur);
    if (PollStop(poller, int64_t(k) * int64_t(k))) return false;
  }
  if (m >= 2) ReportProgress(poller, int64_t(m - 1), int64_t(m - 1));
  Poly c(m + 1);
  for (size_t d = 0; d <= m; ++d) {
    if constexpr (std::is_same_v<T, Real>)
      c[m - d] = TCplx{p[m][d], 0};
    else
      c[m - d] = TCplx{p[m][d].real(), p[m][d].imag()};
  }
  out = std::move(c);
  return true;
}

}  // namespace tabulo::charpoly_detail
