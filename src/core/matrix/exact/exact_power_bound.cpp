#include "core/matrix/exact/exact_power_bound.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "core/matrix/exact/exact_residues.h"

// Every entry of w^k is at most the spectral norm of w^k, which is at most the product of the
// norms of any factors. The norm of w itself over-estimates the growth of its powers whenever w
// is far from normal (a random matrix is), so a power w^(2^j) is formed exactly in floating
// point, while its entries stay below 2^52, and its spectral norm bounded from above: with
// G = A^T A, |A|^2 is the largest eigenvalue of G, at most the trace of G^8 to the power 1/8,
// and that trace at most the trace of H^8 for any H above |G| entry by entry. H covers the
// rounding of G's computation, and H^8 has no cancellation left, so its rounding is relative.
namespace tabulo::exact_detail {

namespace {

using Dense = std::vector<double>;

// log2 of a bound on the spectral norm of w: the smaller of the Frobenius norm and the geometric
// mean of the largest row and column sums.
double NormBits(IntRows& w, int32_t n) {
  const size_t m = size_t(n);
  std::vector<double> squares, line(m);
  double rows = -1, cols = -1;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      const double l = Log2Magnitude(w.at(i, j));
      squares.push_back(l < 0 ? -1 : 2 * l);
      line[size_t(j)] = l;
    }
    rows = std::max(rows, Log2Sum(line.data(), m));
    for (int32_t j = 0; j < n; ++j) line[size_t(j)] = Log2Magnitude(w.at(j, i));
    cols = std::max(cols, Log2Sum(line.data(), m));
  }
  const double frobenius = 0.5 * Log2Sum(squares.data(), squares.size());
  return std::max(0.0, std::min(frobenius, 0.5 * (rows + cols)));
}

// a^T (when `transposed`) or a, times b.
Dense Mul(const Dense& a, const Dense& b, size_t n, bool transposed = false) {
  Dense c(n * n, 0);
  for (size_t i = 0; i < n; ++i) {
    for (size_t t = 0; t < n; ++t) {
      const double f = transposed ? a[t * n + i] : a[i * n + t];
      for (size_t j = 0; j < n; ++j) c[i * n + j] += f * b[t * n + j];
    }
  }
  return c;
}

Dense Abs(Dense a) {
  for (double& x : a) x = std::fabs(x);
  return a;
}

double Largest(const Dense& a) {
  return *std::max_element(a.begin(), a.end());
}

// An upper bound on log2 of the spectral norm of a; -infinity when a is zero.
double SpectralBits(const Dense& a, size_t n) {
  const Dense g = Mul(a, a, n, true), e = Mul(Abs(a), Abs(a), n, true);
  // |computed G - G| is at most n 2^-53 (1 + ...) times |A|^T |A|, itself computed to within
  // the same factor.
  const double gamma = double(n + 2) * 0x1p-51;
  Dense h(n * n);
  for (size_t i = 0; i < h.size(); ++i) h[i] = (std::fabs(g[i]) + gamma * e[i]) * (1 + 0x1p-50);
  double scale = 0;  // H^(2^s) = h * 2^scale
  for (int s = 0; s < 3; ++s) {
    const double top = Largest(h);
    if (top == 0) return -INFINITY;
    const int shift = std::ilogb(top);
    for (double& x : h) x = std::ldexp(x, -shift);
    h = Mul(h, h, n);
    scale = 2 * (scale + shift);
  }
  double trace = 0;
  for (size_t i = 0; i < n; ++i) trace += h[i * n + i];
  if (trace == 0) return -INFINITY;
  // The relative rounding of the nonnegative products stays far below this margin.
  return (std::log2(trace) + scale) / 16 + 1e-6;
}

}  // namespace

double PowerBoundBits(IntRows& w, int32_t n, int64_t k) {
  assert(k >= 1);
  const double base = NormBits(w, n);
  const size_t m = size_t(n);
  Dense a(m * m);
  for (size_t e = 0; e < a.size(); ++e) {
    int32_t v = 0;
    if (!BigToInt(w.cells[e], v)) return double(k) * base;
    a[e] = v;
  }
  // a = w^(2^levels), exact while every partial sum stays below 2^52.
  int levels = 0;
  for (; levels < 3 && (int64_t(2) << levels) <= k; ++levels) {
    if (Largest(Mul(Abs(a), Abs(a), m)) >= 0x1p52) break;
    a = Mul(a, a, m);
  }
  if (levels == 0) return double(k) * base;
  const int64_t step = int64_t(1) << levels;
  const double power = std::min(SpectralBits(a, m), double(step) * base);
  // A zero power makes every later one zero.
  if (power == -INFINITY) return 0;
  return std::max(0.0,
                  std::min(double(k) * base, double(k / step) * power + double(k % step) * base));
}

}  // namespace tabulo::exact_detail
