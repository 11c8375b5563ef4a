#include "core/analysis/poly_aberth.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace tabulo::aberth {
namespace {

constexpr int kMaxSweeps = 600;
constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

struct Value {
  Complex p, dp;
  Real error;  // bound on |p_exact(z) - p(z)|: the coefficients' error and the rounding's
};

Value Evaluate(const std::vector<Complex>& a, Real relativeError, Complex z) {
  const size_t m = a.size() - 1;
  Complex p = a[0], dp = 0;
  Real s = std::abs(a[0]);
  const Real r = std::abs(z);
  for (size_t k = 1; k <= m; ++k) {
    dp = dp * z + p;
    p = p * z + a[k];
    s = s * r + std::abs(a[k]);
  }
  // Horner's rounding in complex arithmetic stays below about 4(m + 1)u times the sum of the
  // terms' magnitudes; twice that leaves room for the bound's own rounding.
  return {p, dp, (relativeError + 8 * Real(m + 1) * kUnitRoundoff) * s};
}

// Starting points on circles whose radii come from the upper convex hull of the points
// (k, log |coefficient of x^k|): each edge from k to l puts l - k points on a circle of radius
// (|c_k| / |c_l|)^(1 / (l - k)), a good guess at the moduli of that many roots.
std::vector<Complex> Starts(const std::vector<Complex>& a) {
  const size_t m = a.size() - 1;
  std::vector<Real> logs(m + 1);
  for (size_t k = 0; k <= m; ++k) {
    const Real c = std::abs(a[m - k]);
    logs[k] = c > 0 ? std::log(c) : -kInfinity;
  }
  std::vector<size_t> hull;
  for (size_t k = 0; k <= m; ++k) {
    if (logs[k] == -kInfinity) continue;
    while (hull.size() >= 2) {
      const size_t i = hull[hull.size() - 2], j = hull.back();
      // Drop j when it lies on or below the segment from i to k.
      if ((logs[j] - logs[i]) * Real(k - i) <= (logs[k] - logs[i]) * Real(j - i)) {
        hull.pop_back();
      } else {
        break;
      }
    }
    hull.push_back(k);
  }
  std::vector<Complex> z;
  const Real turn = 2 * kPi;
  for (size_t e = 0; e + 1 < hull.size(); ++e) {
    const size_t k = hull[e], l = hull[e + 1], count = l - k;
    const Real radius = std::exp((logs[k] - logs[l]) / Real(count));
    for (size_t j = 0; j < count; ++j) {
      const Real angle = turn * Real(j) / Real(count) + turn * Real(e) / Real(m) + 0.4L;
      z.push_back(std::polar(radius, angle));
    }
  }
  return z;
}

}  // namespace

Status AberthRoots(const std::vector<Complex>& a, Real relativeError, Poller* poller,
                   Approximations& out) {
  assert(a.size() >= 2 && a.front() != Complex(0) && a.back() != Complex(0));
  const size_t m = a.size() - 1;
  std::vector<Complex> z = Starts(a);
  std::vector<char> done(m, 0);
  size_t left = m;
  Status status = kOk;
  for (int sweep = 0; sweep < kMaxSweeps && left > 0; ++sweep) {
    for (size_t i = 0; i < m; ++i) {
      if (done[i]) continue;
      const Value v = Evaluate(a, relativeError, z[i]);
      if (std::abs(v.p) <= v.error) {
        done[i] = 1;
        --left;
        continue;
      }
      Complex sum = 0;
      for (size_t j = 0; j < m; ++j) {
        if (j != i) sum += Real(1) / (z[i] - z[j]);
      }
      const Complex ratio = v.p / v.dp;
      Complex step = ratio / (Real(1) - ratio * sum);
      if (!std::isfinite(step.real()) || !std::isfinite(step.imag())) {
        // A vanishing derivative or two equal points: nudge the point off the spot.
        step = Complex(std::abs(z[i]) * 1e-3L + 1e-3L, 1e-3L);
      }
      z[i] -= step;
      if (std::abs(step) <= 4 * kUnitRoundoff * std::abs(z[i])) {
        done[i] = 1;
        --left;
      }
    }
    if (PollStop(poller, int64_t(m) * int64_t(m))) {
      status = kStopped;
      break;
    }
  }
  out.z = z;
  out.radius.assign(m, kInfinity);
  if (status != kOk) return status;
  const Real lead = std::abs(a[0]);
  for (size_t i = 0; i < m; ++i) {
    const Value v = Evaluate(a, relativeError, z[i]);
    Real product = lead;
    for (size_t j = 0; j < m; ++j) {
      if (j != i) product *= std::abs(z[i] - z[j]);
    }
    // The disk of m |p(z_i)| / |a_0 prod (z_i - z_j)| (Braess and Hadeler), widened for the
    // rounding of the product itself.
    if (product > 0) {
      out.radius[i] =
          Real(m) * (std::abs(v.p) + v.error) / product * (1 + 4 * Real(m) * kUnitRoundoff);
    }
  }
  return kOk;
}

}  // namespace tabulo::aberth
