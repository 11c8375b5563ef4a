#include "core/analysis/charpoly.h"

#include <cmath>
#include <new>

#include "core/analysis/elimination.h"

namespace tabulo {
namespace {

// Room, in reals, for the Schur complements kept along one path of the walk. Deeper levels of
// very large matrices fall back to eliminating each minor from the deepest kept level.
constexpr int64_t kShareRoom = int64_t(1) << 22;

// Depth-first walk over the index sets in lexicographic order. A node is a set P whose leading
// pivots all passed ZeroTol on the diagonal, so Gauss-Jordan elimination of any minor starting
// with P makes no swap there; the node holds the Schur complement of A[P, P] over the indices
// after max(P), exactly as those eliminated rows leave it. A child adds one index t: its minor
// is det(P) times the complement's diagonal entry at t. Where that entry fails the pivot test,
// or no level is left to keep the child's complement, the subtree is finished by Gauss-Jordan
// steps on the complement restricted to each set, which again repeat InvertMatrix's own steps.
class MinorWalk {
 public:
  MinorWalk(const TCplx* a, int32_t n, int32_t maxOrder, Poller* poller, std::vector<Real>& sums)
      : n_(n), maxOrder_(maxOrder), poller_(poller), sums_(sums) {
    sums_.assign(size_t(maxOrder) + 1, 0);
    sums_[0] = 1;
    levels_.emplace_back(size_t(n) * n);
    for (int64_t i = 0; i < int64_t(n) * n; ++i) levels_[0][i] = a[i].re;
    int64_t kept = 0;
    for (int32_t d = 1; d < maxOrder && d < n; ++d) {
      const int64_t size = int64_t(n - d) * (n - d);
      if (kept + size > kShareRoom && d > 1) break;
      kept += size;
      levels_.emplace_back(size);
      rows_.emplace_back(n - d);
    }
  }

  Status Run() {
    Shared(levels_[0].data(), n_, 0, 1);
    return status_;
  }

 private:
  bool Count(int64_t work) {
    if (status_ == kOk && PollStop(poller_, work)) status_ = kStopped;
    return status_ != kOk;
  }

  void Shared(const Real* c, int32_t r, int32_t depth, Real det) {
    for (int32_t t = 0; t < r && status_ == kOk; ++t) {
      const Real pivot = c[int64_t(t) * r + t];
      const int32_t rest = r - t - 1;
      const bool children = depth + 1 < maxOrder_ && rest > 0;
      if (!(std::fabs(pivot) > ZeroTol) || (children && depth + 1 >= int32_t(levels_.size()))) {
        std::vector<int32_t> chosen{t};
        Direct(c, r, chosen, depth, det);
        continue;
      }
      const Real minor = det * pivot;
      sums_[depth + 1] += minor;
      if (Count(1) || !children) continue;
      Real* child = levels_[depth + 1].data();
      Complement(c, r, t, pivot, child, rows_[depth].data());
      Count(int64_t(rest) * rest);
      Shared(child, rest, depth + 1, minor);
    }
  }

  // The complement after pivoting on (t, t): what JordanStep leaves right of and below it.
  static void Complement(const Real* c, int32_t r, int32_t t, Real pivot, Real* child, Real* u) {
    const int32_t rest = r - t - 1;
    const Real inverse = CappedReciprocal(TCplx{pivot, 0}).re;
    const Real* pivotRow = c + int64_t(t) * r + t + 1;
    for (int32_t j = 0; j < rest; ++j) u[j] = pivotRow[j] * inverse;
    for (int32_t i = 0; i < rest; ++i) {
      const Real* row = c + int64_t(t + 1 + i) * r;
      const Real f = row[t];
      Real* out = child + int64_t(i) * rest;
      for (int32_t j = 0; j < rest; ++j) out[j] = row[t + 1 + j] - f * u[j];
    }
  }

  // Every set that extends `chosen` by later indices of c, each minor by elimination.
  void Direct(const Real* c, int32_t r, std::vector<int32_t>& chosen, int32_t depth, Real det) {
    const int32_t order = depth + int32_t(chosen.size());
    sums_[order] += DirectMinor(c, r, chosen, det);
    const int64_t s = int64_t(chosen.size());
    if (Count(s * s * s) || order >= maxOrder_) return;
    for (int32_t u = chosen.back() + 1; u < r && status_ == kOk; ++u) {
      chosen.push_back(u);
      Direct(c, r, chosen, depth, det);
      chosen.pop_back();
    }
  }

  Real DirectMinor(const Real* c, int32_t r, const std::vector<int32_t>& chosen, Real det) {
    const int32_t s = int32_t(chosen.size());
    work_.resize(size_t(s) * s);
    companion_.assign(size_t(s) * s, CplxZero);  // only the determinant is wanted
    for (int32_t i = 0; i < s; ++i) {
      for (int32_t j = 0; j < s; ++j) {
        work_[size_t(i) * s + j] = TCplx{c[int64_t(chosen[i]) * r + chosen[j]], 0};
      }
    }
    TCplx value{det, 0};
    for (int32_t k = 0; k < s; ++k) {
      if (!JordanStep(work_.data(), companion_.data(), s, k, value)) return 0;
    }
    return value.re;
  }

  int32_t n_;
  int32_t maxOrder_;
  Poller* poller_;
  std::vector<Real>& sums_;
  std::vector<std::vector<Real>> levels_;  // levels_[d]: the complement at depth d
  std::vector<std::vector<Real>> rows_;    // rows_[d]: the scaled pivot row leaving depth d
  std::vector<TCplx> work_;
  std::vector<TCplx> companion_;
  Status status_ = kOk;
};

}  // namespace

Status PrincipalMinorSums(const TCplx* a, int32_t n, int32_t maxOrder, Poller* poller,
                          std::vector<Real>& sums) {
  try {
    MinorWalk walk(a, n, maxOrder, poller, sums);
    return walk.Run();
  } catch (const std::bad_alloc&) {
    sums.clear();
    return kNoMemory;
  }
}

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
