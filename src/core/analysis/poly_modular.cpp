#include "core/analysis/poly_modular.h"

#include <cassert>

#include "core/matrix/exact/exact_residues.h"

namespace tabulo::poly_mod {
namespace {

using exact_detail::u64;

void Trim(ModPoly& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

// a * (the inverse of its leading coefficient), so that it is monic.
void MakeMonic(ModPoly& a, uint32_t p) {
  if (a.empty() || a.back() == 1) return;
  const u64 inverse = exact_detail::InvMod(a.back(), p);
  for (uint32_t& c : a) c = uint32_t(u64(c) * inverse % p);
}

// a - b.
ModPoly Sub(const ModPoly& a, const ModPoly& b, uint32_t p) {
  ModPoly r(std::max(a.size(), b.size()), 0);
  for (size_t k = 0; k < r.size(); ++k) {
    const u64 x = k < a.size() ? a[k] : 0, y = k < b.size() ? b[k] : 0;
    r[k] = uint32_t((x + p - y) % p);
  }
  Trim(r);
  return r;
}

ModPoly Quotient(const ModPoly& a, const ModPoly& b, uint32_t p) {
  ModPoly q, r;
  DivMod(a, b, p, q, r);
  return q;
}

}  // namespace

void Derive(ModPoly& a, uint32_t p) {
  if (a.empty()) return;
  for (size_t k = 1; k < a.size(); ++k) a[k - 1] = uint32_t(u64(a[k]) * (k % p) % p);
  a.pop_back();
  Trim(a);
}

void DivMod(const ModPoly& a, const ModPoly& b, uint32_t p, ModPoly& quotient, ModPoly& remainder) {
  assert(!b.empty());
  ModPoly r = a;
  if (r.size() < b.size()) {
    quotient.clear();
    remainder = std::move(r);
    return;
  }
  const u64 inverse = exact_detail::InvMod(b.back(), p);
  ModPoly q(r.size() - b.size() + 1, 0);
  for (size_t i = q.size(); i-- > 0;) {
    const u64 c = u64(r[i + b.size() - 1]) * inverse % p;
    q[i] = uint32_t(c);
    if (c == 0) continue;
    for (size_t k = 0; k < b.size(); ++k) {
      r[i + k] = uint32_t((r[i + k] + (p - c * b[k] % p)) % p);
    }
  }
  r.resize(b.size() - 1);
  Trim(r);
  Trim(q);
  quotient = std::move(q);
  remainder = std::move(r);
}

ModPoly Gcd(ModPoly a, ModPoly b, uint32_t p) {
  Trim(a);
  Trim(b);
  while (!b.empty()) {
    ModPoly q, r;
    DivMod(a, b, p, q, r);
    a = std::move(b);
    b = std::move(r);
  }
  MakeMonic(a, p);
  return a;
}

std::vector<ModPoly> SquareFreeFactors(const ModPoly& f, uint32_t p) {
  // Yun: with a = gcd(f, f'), b = f / a and d = f' / a - b', each round takes the factor
  // gcd(b, d) of the roots of the next multiplicity.
  std::vector<ModPoly> factors;
  ModPoly derivative = f;
  Derive(derivative, p);
  const ModPoly a = Gcd(f, derivative, p);
  ModPoly b = Quotient(f, a, p), c = Quotient(derivative, a, p);
  while (b.size() > 1) {
    ModPoly db = b;
    Derive(db, p);
    const ModPoly d = Sub(c, db, p);
    ModPoly g = Gcd(b, d, p);
    if (g.empty()) g = b;  // d = 0: every remaining root has this multiplicity
    b = Quotient(b, g, p);
    c = d.empty() ? ModPoly{} : Quotient(d, g, p);
    factors.push_back(std::move(g));
  }
  return factors;
}

}  // namespace tabulo::poly_mod
