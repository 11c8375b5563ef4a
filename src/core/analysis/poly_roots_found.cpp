/*
 * Judges, symmetrises and lists roots that come with inclusion disks. SimpleRoots gives each
 * approximation a verdict from its disk, MirrorConjugates imposes the symmetry of real
 * coefficients, and ListRoots writes the parallel outputs. Mirroring has to come before listing,
 * because it moves roots and can withdraw confirmations that ListRoots counts.
 */
#include "core/analysis/poly_roots_found.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/poly_roots.h"

namespace tabulo::aberth {

bool RealCoefficients(const std::vector<Complex>& a) {
  return std::all_of(a.begin(), a.end(), [](const Complex& c) { return c.imag() == 0; });
}

void MirrorConjugates(std::vector<FoundRoot>& roots) {
  std::vector<char> paired(roots.size(), 0);
  // Snapping comes first so that roots made real fail both sign tests below and are never paired:
  // 2 + 1e-12i with radius 1e-10 becomes 2.
  for (FoundRoot& r : roots) {
    if (std::fabs(r.z.imag()) <= r.radius) r.z = Complex(r.z.real(), 0);
  }
  for (size_t i = 0; i < roots.size(); ++i) {
    if (!(roots[i].z.imag() > 0)) continue;
    size_t best = roots.size();
    Real distance = 0;
    for (size_t j = 0; j < roots.size(); ++j) {
      // A lower root already taken is skipped, so no two upper roots share a conjugate.
      if (paired[j] || !(roots[j].z.imag() < 0) || roots[j].multiplicity != roots[i].multiplicity) {
        continue;
      }
      const Real d = std::abs(roots[j].z - std::conj(roots[i].z));
      if (best == roots.size() || d < distance) {
        best = j;
        distance = d;
      }
    }
    if (best == roots.size()) continue;
    paired[best] = 1;
    roots[best].z = std::conj(roots[i].z);
    // The pair gets one verdict: either root unconfirmed makes both so.
    const bool both = roots[i].confirmed && roots[best].confirmed;
    roots[i].confirmed = roots[best].confirmed = both;
  }
}

void ListRoots(std::vector<FoundRoot> found, std::vector<TCplx>& roots,
               std::vector<int32_t>& multiplicities, int32_t& unconfirmed) {
  std::stable_sort(found.begin(), found.end(), [](const FoundRoot& a, const FoundRoot& b) {
    if (a.z.real() != b.z.real()) return a.z.real() < b.z.real();
    return a.z.imag() > b.z.imag();
  });
  roots.clear();
  multiplicities.clear();
  unconfirmed = 0;
  for (const FoundRoot& r : found) {
    roots.push_back(TCplx{r.z.real(), r.z.imag()});
    multiplicities.push_back(r.multiplicity);
    if (!r.confirmed) ++unconfirmed;
  }
}

std::vector<FoundRoot> SimpleRoots(const Approximations& x, int32_t multiplicity) {
  const size_t m = x.z.size();
  std::vector<FoundRoot> out;
  for (size_t i = 0; i < m; ++i) {
    // The limit grows with the root: at modulus 1000 a radius up to 1e-6 passes. An infinite
    // radius fails, and disks that just touch count as meeting.
    bool alone = std::isfinite(std::abs(x.z[i])) &&
                 x.radius[i] <= kRootConfirmTol * std::max(Real(1), std::abs(x.z[i]));
    for (size_t j = 0; j < m && alone; ++j) {
      if (j != i && std::abs(x.z[i] - x.z[j]) <= x.radius[i] + x.radius[j]) alone = false;
    }
    out.push_back({x.z[i], x.radius[i], multiplicity, alone});
  }
  return out;
}

}  // namespace tabulo::aberth
