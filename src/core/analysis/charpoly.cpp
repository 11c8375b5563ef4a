#include "core/analysis/charpoly.h"

#include <cmath>
#include <new>
#include <vector>

namespace tabulo {
namespace {

// h becomes an upper Hessenberg matrix similar to it: for each column j a reflection
// I - 2 v v' / v'v clears the entries below j + 1, applied from both sides. False when the
// poller stops it.
bool Hessenberg(std::vector<Real>& h, size_t n, Poller* poller) {
  auto at = [&](size_t i, size_t j) -> Real& { return h[i * n + j]; };
  std::vector<Real> v(n), dots(n);
  for (size_t j = 0; j + 2 < n; ++j) {
    Real scale = 0;
    for (size_t i = j + 1; i < n; ++i) scale = std::fmax(scale, std::fabs(at(i, j)));
    if (scale == 0) continue;
    Real norm = 0;
    for (size_t i = j + 1; i < n; ++i) {
      v[i] = at(i, j) / scale;
      norm += v[i] * v[i];
    }
    norm = std::sqrt(norm);
    const Real alpha = v[j + 1] > 0 ? -norm : norm;
    v[j + 1] -= alpha;  // v = x - alpha e1, without cancellation
    Real vv = 0;
    for (size_t i = j + 1; i < n; ++i) vv += v[i] * v[i];
    if (!(vv > 0)) continue;
    const Real beta = 2 / vv;
    // From the left on rows j+1 .. n-1: row i -= beta v_i (v' H).
    for (size_t k = j; k < n; ++k) dots[k] = 0;
    for (size_t i = j + 1; i < n; ++i) {
      for (size_t k = j; k < n; ++k) dots[k] += v[i] * at(i, k);
    }
    for (size_t i = j + 1; i < n; ++i) {
      const Real f = beta * v[i];
      for (size_t k = j; k < n; ++k) at(i, k) -= f * dots[k];
    }
    at(j + 1, j) = alpha * scale;
    for (size_t i = j + 2; i < n; ++i) at(i, j) = 0;
    // From the right on columns j+1 .. n-1: column k -= beta (H v) v_k.
    for (size_t r = 0; r < n; ++r) {
      Real d = 0;
      for (size_t k = j + 1; k < n; ++k) d += at(r, k) * v[k];
      d *= beta;
      for (size_t k = j + 1; k < n; ++k) at(r, k) -= d * v[k];
    }
    if (PollStop(poller, int64_t(n) * int64_t(n - j))) return false;
  }
  return true;
}

}  // namespace

Status CharPolyCoefficients(const TCplx* a, int32_t n, Poller* poller, Poly& coefficients) {
  try {
    const size_t m = size_t(n > 0 ? n : 0);
    std::vector<Real> h(m * m);
    for (size_t e = 0; e < m * m; ++e) h[e] = a[e].re;
    if (!Hessenberg(h, m, poller)) return kStopped;
    auto at = [&](size_t i, size_t j) { return h[i * m + j]; };
    // p_k, the polynomial of the leading k x k block, in increasing powers:
    //   p_k = (x - h_kk) p_{k-1} - sum_{i<k} h_ik (h_{i+1,i} ... h_{k,k-1}) p_{i-1}.
    std::vector<std::vector<Real>> p(m + 1);
    p[0] = {1};
    for (size_t k = 1; k <= m; ++k) {
      std::vector<Real> cur(k + 1, 0);
      for (size_t d = 0; d < k; ++d) {
        cur[d + 1] += p[k - 1][d];
        cur[d] -= at(k - 1, k - 1) * p[k - 1][d];
      }
      Real chain = 1;
      for (size_t i = k - 1; i-- > 0;) {
        chain *= at(i + 1, i);
        if (chain == 0) break;
        const Real c = chain * at(i, k - 1);
        for (size_t d = 0; d <= i; ++d) cur[d] -= c * p[i][d];
      }
      p[k] = std::move(cur);
      if (PollStop(poller, int64_t(k) * int64_t(k))) return kStopped;
    }
    Poly c(m + 1);
    for (size_t d = 0; d <= m; ++d) c[m - d] = TCplx{p[m][d], 0};
    coefficients = std::move(c);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
