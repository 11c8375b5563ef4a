// Every root of an integer polynomial with exact multiplicities: the square-free factorisation
// over the integers from its images modulo primes, certified by multiplying it back, then each
// factor's simple roots.
#include <algorithm>
#include <cmath>
#include <new>

#include "core/analysis/poly_modular.h"
#include "core/analysis/poly_roots.h"
#include "core/analysis/poly_roots_found.h"
#include "core/matrix/exact/exact_entry_residues.h"
#include "core/matrix/exact/exact_remainders.h"
#include "core/numbers/bigint_real.h"

namespace tabulo {
namespace {

using aberth::Complex;
using aberth::FoundRoot;
using BigPoly = std::vector<TBigInt>;  // decreasing powers
using exact_detail::u32;

// Each factor, monic, decreasing powers; factors[i] has multiplicity i + 1.
using Factors = std::vector<BigPoly>;

// Rounds of primes tried before the factorisation is given up as uncertified.
constexpr int kFactorRounds = 3;

Status Multiply(Poller* poller, const BigPoly& a, const BigPoly& b, BigPoly& out) {
  BigPoly r(a.size() + b.size() - 1);
  TBigInt product, sum;
  for (size_t i = 0; i < a.size(); ++i) {
    if (BigIsZero(a[i])) continue;
    for (size_t j = 0; j < b.size(); ++j) {
      if (Status s = BigMul(poller, product, a[i], b[j]); s != kOk) return s;
      if (Status s = BigAdd(sum, r[i + j], product); s != kOk) return s;
      std::swap(r[i + j], sum);
    }
  }
  out = std::move(r);
  return kOk;
}

// Whether the product of factors[i]^(i + 1) is f. kOk, kStopped, kNoMemory.
Status MultipliesBack(Poller* poller, const Factors& factors, const BigPoly& f, bool& equal) {
  BigPoly product(1);
  BigFromInt(product[0], 1);
  for (size_t i = 0; i < factors.size(); ++i) {
    for (size_t k = 0; k <= i; ++k) {
      if (Status s = Multiply(poller, product, factors[i], product); s != kOk) return s;
    }
  }
  equal = product.size() == f.size();
  for (size_t k = 0; equal && k < f.size(); ++k) {
    TBigInt d;
    if (Status s = BigSub(d, product[k], f[k]); s != kOk) return s;
    equal = BigIsZero(d);
  }
  return kOk;
}

// log2 of Mignotte's bound 2^deg |f|_2 on the coefficients of every monic factor of f.
double FactorBoundBits(const BigPoly& f) {
  std::vector<double> squares;
  for (const TBigInt& c : f) {
    const double l = exact_detail::Log2Magnitude(c);
    squares.push_back(l < 0 ? -1 : 2 * l);
  }
  return double(f.size() - 1) + exact_detail::Log2Sum(squares.data(), squares.size()) / 2;
}

// The square-free factorisations of f modulo primes that agree in their degrees.
struct PrimeImages {
  std::vector<std::vector<poly_mod::ModPoly>> images;  // the factors, one list per prime
  std::vector<u32> used;                               // the primes
  std::vector<size_t> degrees;                         // the factors' degrees
  size_t distinct = 0;                                 // the number of distinct roots
};

// Factors f of degree n modulo primes PrimeAt(first ...) until `primes` of them agree, or one
// finds f square-free. Primes whose factorisation has fewer distinct roots than another's are
// unlucky and dropped.
Status GatherImages(Poller* poller, const BigPoly& f, size_t first, size_t primes,
                    PrimeImages& out) {
  const size_t n = f.size() - 1;
  const exact_detail::EntryResidues residues(f);
  std::vector<u32> coefficients(n + 1);
  for (size_t i = first; out.used.size() < primes; ++i) {
    const u32 p = exact_detail::PrimeAt(i);
    residues.Read(p, coefficients.data());
    const poly_mod::ModPoly increasing(coefficients.rbegin(), coefficients.rend());
    std::vector<poly_mod::ModPoly> image = poly_mod::SquareFreeFactors(increasing, p);
    std::vector<size_t> d;
    size_t roots = 0;
    for (const poly_mod::ModPoly& g : image) {
      d.push_back(g.size() - 1);
      roots += g.size() - 1;
    }
    if (roots < out.distinct) continue;
    if (roots > out.distinct || d != out.degrees) {
      out.distinct = roots;
      out.degrees = d;
      out.images.clear();
      out.used.clear();
    }
    out.images.push_back(std::move(image));
    out.used.push_back(p);
    if (out.distinct == n) break;  // square-free: f is its own factorisation
    if (PollStop(poller, int64_t(n) * int64_t(n))) return kStopped;
  }
  return kOk;
}

// The factors whose images `in` holds, rebuilt from their residues prime after prime.
Status RebuildFactors(Poller* poller, const PrimeImages& in, Factors& result) {
  size_t count = 0;
  for (size_t d : in.degrees) count += d + 1;
  std::vector<u32> digits(in.used.size() * count);
  for (size_t k = 0; k < in.used.size(); ++k) {
    size_t e = 0;
    for (const poly_mod::ModPoly& g : in.images[k]) {
      for (size_t c = g.size(); c-- > 0;) digits[k * count + e++] = g[c];
    }
  }
  exact_detail::Remainders crt(in.used);
  if (!crt.ToDigits(poller, digits.data(), count, count)) return kStopped;
  result.assign(in.degrees.size(), {});
  size_t e = 0;
  for (size_t g = 0; g < in.degrees.size(); ++g) {
    result[g].resize(in.degrees[g] + 1);
    for (TBigInt& c : result[g]) crt.Rebuild(digits.data() + e++, count, c);
  }
  return kOk;
}

// The square-free factorisation of the monic f from primes PrimeAt(first ...): the images that
// agree in degrees are rebuilt together once their product passes twice the bound. done =
// false when the result does not multiply back to f.
Status FactorFromPrimes(Poller* poller, const BigPoly& f, size_t first, Factors& factors,
                        bool& done) {
  done = false;
  const double need = FactorBoundBits(f) * (1 + 1e-9) + 3;
  const size_t primes = size_t(std::ceil(need / exact_detail::kBitsPerPrime));
  PrimeImages images;
  if (Status s = GatherImages(poller, f, first, primes, images); s != kOk) return s;
  if (images.distinct == f.size() - 1) {
    factors.assign(1, f);
    done = true;
    return kOk;
  }
  Factors result;
  if (Status s = RebuildFactors(poller, images, result); s != kOk) return s;
  if (Status s = MultipliesBack(poller, result, f, done); s != kOk) return s;
  if (done) factors = std::move(result);
  return kOk;
}

// F(y) = c^(n-1) f(y / c) for f of degree n with leading coefficient c: monic, with integer
// coefficients f_k c^(k-1), and roots c times those of f.
Status MakeMonic(Poller* poller, const BigPoly& f, BigPoly& out) {
  BigPoly r(f.size());
  BigFromInt(r[0], 1);
  TBigInt power;
  BigFromInt(power, 1);
  for (size_t k = 1; k < f.size(); ++k) {
    if (Status s = BigMul(poller, r[k], f[k], power); s != kOk) return s;
    TBigInt next;
    if (Status s = BigMul(poller, next, power, f[0]); s != kOk) return s;
    power = std::move(next);
  }
  out = std::move(r);
  return kOk;
}

std::vector<Complex> Rounded(const BigPoly& f) {
  std::vector<Complex> a;
  for (const TBigInt& c : f) a.emplace_back(BigToRealRounded(c), 0);
  return a;
}

}  // namespace

Status IntegerPolyRoots(const std::vector<TBigInt>& p, Poller* poller, std::vector<TCplx>& roots,
                        std::vector<int32_t>& multiplicities, int32_t& unconfirmed) {
  try {
    size_t first = 0, last = p.size();
    while (first < last && BigIsZero(p[first])) ++first;
    while (last > first && BigIsZero(p[last - 1])) --last;
    std::vector<FoundRoot> found;
    if (last < p.size() && first < p.size()) {
      found.push_back({0, 0, int32_t(p.size() - last), true});
    }
    if (last - first >= 2) {
      const BigPoly f(p.begin() + std::ptrdiff_t(first), p.begin() + std::ptrdiff_t(last));
      BigPoly monic;
      if (Status s = MakeMonic(poller, f, monic); s != kOk) return s;
      Factors factors;
      bool done = false;
      for (int round = 0; round < kFactorRounds && !done; ++round) {
        if (Status s = FactorFromPrimes(poller, monic, size_t(round) * 64, factors, done);
            s != kOk) {
          return s;
        }
      }
      if (!done) {
        Poly rounded;
        for (const Complex& c : Rounded(p)) rounded.push_back(TCplx{c.real(), c.imag()});
        return PolyAllRoots(rounded, poller, roots, multiplicities, unconfirmed);
      }
      const Real scale = BigToRealRounded(f[0]);
      for (size_t i = 0; i < factors.size(); ++i) {
        if (factors[i].size() < 2) continue;
        aberth::Approximations x;
        const std::vector<Complex> a = Rounded(factors[i]);
        if (Status s = aberth::AberthRoots(a, aberth::kUnitRoundoff, poller, x); s != kOk) {
          return s;
        }
        for (size_t k = 0; k < x.z.size(); ++k) {
          x.z[k] /= scale;
          x.radius[k] /= std::fabs(scale);
        }
        std::vector<FoundRoot> more = aberth::SimpleRoots(x, int32_t(i + 1));
        aberth::MirrorConjugates(more);
        found.insert(found.end(), more.begin(), more.end());
      }
    }
    aberth::ListRoots(std::move(found), roots, multiplicities, unconfirmed);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
