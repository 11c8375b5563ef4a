#include "core/analysis/charpoly.h"

#include <new>

#include "core/analysis/elimination.h"

namespace tabulo {

Status PrincipalMinorSum(const TCplx* a, int32_t n, int32_t k, Poller* poller, Real& sum) {
  std::vector<Real> sums;
  const Status s = PrincipalMinorSums(a, n, k, poller, sums);
  if (s == kOk) sum = sums[k];
  return s;
}

Status CharPolyCoefficients(const TCplx* a, int32_t n, Poller* poller, Poly& coefficients) {
  try {
    Poly c(size_t(n) + 1, CplxZero);
    c[0] = CplxOne;
    const TCplx trace = MatrixTrace(a, n);
    c[1] = TCplx{0 - trace.re, 0 - trace.im};
    if (n >= 2) {
      std::vector<Real> sums;
      if (Status s = PrincipalMinorSums(a, n, n, poller, sums); s != kOk) return s;
      for (int32_t k = 2; k <= n; ++k) c[k] = TCplx{k % 2 ? 0 - sums[k] : sums[k], 0};
    }
    coefficients = std::move(c);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
