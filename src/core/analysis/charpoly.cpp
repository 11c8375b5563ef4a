#include "core/analysis/charpoly.h"

#include <cmath>
#include <new>
#include <vector>

#include "core/analysis/hessenberg_charpoly.h"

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
    // The reduction is most of the work: one unit per column, the recurrence the last one.
    ReportProgress(poller, int64_t(j + 1), int64_t(n - 1));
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
    if (!charpoly_detail::HessenbergCharPoly(h, m, poller, coefficients)) return kStopped;
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
