// The characteristic polynomial of a complex matrix: a unitary Hessenberg reduction by
// Householder reflections, then the recurrence over the leading blocks that real matrices share.
#include <cmath>
#include <complex>
#include <new>
#include <vector>

#include "core/analysis/charpoly.h"
#include "core/analysis/hessenberg_charpoly.h"

namespace tabulo {
namespace {

using Cx = std::complex<Real>;

bool ComplexHessenberg(std::vector<Cx>& h, size_t n, Poller* poller) {
  auto at = [&](size_t i, size_t j) -> Cx& { return h[i * n + j]; };
  std::vector<Cx> v(n);
  for (size_t j = 0; j + 2 < n; ++j) {
    Real norm = 0;
    for (size_t i = j + 1; i < n; ++i) norm += std::norm(at(i, j));
    norm = std::sqrt(norm);
    if (norm == 0) continue;
    Cx head = at(j + 1, j);
    Cx phase = std::abs(head) == 0 ? Cx(1) : head / std::abs(head);
    for (size_t i = j + 1; i < n; ++i) v[i] = at(i, j);
    v[j + 1] += phase * norm;  // v = x + phase |x| e1, without cancellation
    Real vv = 0;
    for (size_t i = j + 1; i < n; ++i) vv += std::norm(v[i]);
    const Real beta = 2 / vv;
    for (size_t k = j; k < n; ++k) {  // from the left: H <- (I - beta v v*) H
      Cx d = 0;
      for (size_t i = j + 1; i < n; ++i) d += std::conj(v[i]) * at(i, k);
      d *= beta;
      for (size_t i = j + 1; i < n; ++i) at(i, k) -= d * v[i];
    }
    for (size_t r = 0; r < n; ++r) {  // from the right: H <- H (I - beta v v*)
      Cx d = 0;
      for (size_t k = j + 1; k < n; ++k) d += at(r, k) * v[k];
      d *= beta;
      for (size_t k = j + 1; k < n; ++k) at(r, k) -= d * std::conj(v[k]);
    }
    for (size_t i = j + 2; i < n; ++i) at(i, j) = 0;
    if (PollStop(poller, int64_t(n) * int64_t(n - j))) return false;
  }
  return true;
}

}  // namespace

Status ComplexCharPolyCoefficients(const TCplx* a, int32_t n, Poller* poller, Poly& coefficients) {
  try {
    const size_t m = size_t(n > 0 ? n : 0);
    std::vector<Cx> h(m * m);
    for (size_t e = 0; e < m * m; ++e) h[e] = {a[e].re, a[e].im};
    if (!ComplexHessenberg(h, m, poller)) return kStopped;
    if (!charpoly_detail::HessenbergCharPoly(h, m, poller, coefficients)) return kStopped;
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
