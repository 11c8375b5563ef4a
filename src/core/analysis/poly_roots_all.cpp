// Every root of a polynomial with inexact complex coefficients: Aberth-Ehrlich approximations,
// then clusters of them taken as multiple roots.
#include <algorithm>
#include <cmath>
#include <new>

#include "core/analysis/poly_roots.h"
#include "core/analysis/poly_roots_found.h"

namespace tabulo {
namespace {

using aberth::Complex;
using aberth::FoundRoot;

// How well the coefficients of a polynomial handed in are taken to be known, relative to each.
constexpr Real kCoefficientAccuracy = 1e-15L;

// How far a k-fold root at c moves when every coefficient moves by kCoefficientAccuracy
// relative to itself: (eta sum |a_i| |c|^i / |p^(k)(c) / k!|)^(1/k), with a factor of four to
// spare. The k-th Taylor coefficient at c comes from k + 1 rounds of synthetic division.
Real ClusterReach(const std::vector<Complex>& a, Complex c, size_t k) {
  std::vector<Complex> t = a;
  const size_t m = a.size() - 1;
  Complex taylor = 0;
  for (size_t round = 0; round <= k && round <= m; ++round) {
    for (size_t i = 1; i + round <= m; ++i) t[i] += t[i - 1] * c;
    taylor = t[m - round];
  }
  Real s = 0;
  const Real r = std::abs(c);
  for (const Complex& x : a) s = s * r + std::abs(x);
  const Real rest = std::abs(taylor);
  if (!(rest > 0)) return std::numeric_limits<Real>::infinity();
  return 4 * std::pow(kCoefficientAccuracy * s / rest, Real(1) / Real(k));
}

struct Cluster {
  std::vector<size_t> members;
  Complex centre;
};

Complex Centre(const aberth::Approximations& x, const std::vector<size_t>& members) {
  Complex sum = 0;
  for (size_t i : members) sum += x.z[i];
  return sum / Real(members.size());
}

Real Spread(const aberth::Approximations& x, const std::vector<size_t>& members, Complex c) {
  Real s = 0;
  for (size_t i : members) s = std::max(s, std::abs(x.z[i] - c));
  return s;
}

// Merges, closest first, the clusters whose union lies within the reach of a root of that
// multiplicity at its centre.
std::vector<Cluster> Clusters(const std::vector<Complex>& a, const aberth::Approximations& x) {
  std::vector<Cluster> clusters;
  for (size_t i = 0; i < x.z.size(); ++i) clusters.push_back({{i}, x.z[i]});
  for (;;) {
    size_t bestA = 0, bestB = 0;
    Real bestRatio = 1;
    for (size_t i = 0; i < clusters.size(); ++i) {
      for (size_t j = i + 1; j < clusters.size(); ++j) {
        const Real scale = std::max(Real(1), std::abs(clusters[i].centre));
        // Clusters further apart than a tenth of their size are never one root.
        if (std::abs(clusters[i].centre - clusters[j].centre) > 0.1L * scale) continue;
        std::vector<size_t> both = clusters[i].members;
        both.insert(both.end(), clusters[j].members.begin(), clusters[j].members.end());
        const Complex c = Centre(x, both);
        const Real ratio = Spread(x, both, c) / ClusterReach(a, c, both.size());
        if (ratio <= bestRatio) {
          bestRatio = ratio;
          bestA = i;
          bestB = j;
        }
      }
    }
    if (bestA == bestB) return clusters;
    Cluster& keep = clusters[bestA];
    keep.members.insert(keep.members.end(), clusters[bestB].members.begin(),
                        clusters[bestB].members.end());
    keep.centre = Centre(x, keep.members);
    clusters.erase(clusters.begin() + std::ptrdiff_t(bestB));
  }
}

// The centre of a cluster of k approximations polished by Newton's method on p^(k-1), of which
// a k-fold root is a simple root: the approximations only come within the noise of the
// evaluation, so their mean is far less accurate. The mean stays when Newton wanders off.
Complex Polish(const std::vector<Complex>& a, Complex centre, size_t k, Real spread) {
  std::vector<Complex> d = a;
  for (size_t round = 1; round < k; ++round) {
    const size_t m = d.size() - 1;
    for (size_t i = 0; i < m; ++i) d[i] *= Real(m - i);
    d.pop_back();
  }
  Complex z = centre;
  for (int step = 0; step < 60; ++step) {
    Complex p = d[0], dp = 0;
    for (size_t i = 1; i < d.size(); ++i) {
      dp = dp * z + p;
      p = p * z + d[i];
    }
    const Complex move = p / dp;
    if (!std::isfinite(move.real()) || !std::isfinite(move.imag())) break;
    z -= move;
    if (std::abs(move) <= 4 * aberth::kUnitRoundoff * std::abs(z)) break;
  }
  return std::abs(z - centre) <= 2 * spread ? z : centre;
}

// One root per cluster. A cluster is confirmed when its disks meet no disk outside it and, for a
// single approximation, the disk is narrow.
std::vector<FoundRoot> ClusterRoots(const std::vector<Complex>& a, const aberth::Approximations& x,
                                    const std::vector<Cluster>& clusters) {
  std::vector<size_t> owner(x.z.size());
  for (size_t c = 0; c < clusters.size(); ++c) {
    for (size_t i : clusters[c].members) owner[i] = c;
  }
  std::vector<FoundRoot> out;
  for (size_t c = 0; c < clusters.size(); ++c) {
    const Cluster& k = clusters[c];
    Real radius = 0;
    for (size_t i : k.members) radius = std::max(radius, std::abs(x.z[i] - k.centre) + x.radius[i]);
    bool confirmed = std::isfinite(radius);
    Complex centre = k.centre;
    if (k.members.size() > 1) {
      centre = Polish(a, k.centre, k.members.size(), Spread(x, k.members, k.centre));
    }
    if (k.members.size() == 1) {
      confirmed = confirmed && radius <= kRootConfirmTol * std::max(Real(1), std::abs(k.centre));
    }
    for (size_t i : k.members) {
      for (size_t j = 0; j < x.z.size() && confirmed; ++j) {
        if (owner[j] != c && std::abs(x.z[i] - x.z[j]) <= x.radius[i] + x.radius[j]) {
          confirmed = false;
        }
      }
    }
    out.push_back({centre, radius, int32_t(k.members.size()), confirmed});
  }
  return out;
}

}  // namespace

Status PolyAllRoots(const Poly& p, Poller* poller, std::vector<TCplx>& roots,
                    std::vector<int32_t>& multiplicities, int32_t& unconfirmed) {
  try {
    size_t first = 0, last = p.size();
    while (first < last && p[first].re == 0 && p[first].im == 0) ++first;
    while (last > first && p[last - 1].re == 0 && p[last - 1].im == 0) --last;
    std::vector<FoundRoot> found;
    if (last < p.size() && first < p.size()) {
      found.push_back({0, 0, int32_t(p.size() - last), true});
    }
    if (last - first >= 2) {
      std::vector<Complex> a;
      for (size_t i = first; i < last; ++i) a.emplace_back(p[i].re, p[i].im);
      aberth::Approximations x;
      if (Status s = aberth::AberthRoots(a, 0, poller, x); s != kOk) return s;
      const std::vector<FoundRoot> more = ClusterRoots(a, x, Clusters(a, x));
      found.insert(found.end(), more.begin(), more.end());
      if (aberth::RealCoefficients(a)) aberth::MirrorConjugates(found);
    }
    aberth::ListRoots(std::move(found), roots, multiplicities, unconfirmed);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
