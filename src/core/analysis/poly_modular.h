#pragma once
#include <cstdint>
#include <vector>

// Polynomials modulo a word-sized prime p (below 2^31), coefficients in [0, p) in INCREASING
// powers, trimmed: no leading zero coefficient, the zero polynomial empty. For the square-free
// factorisation of integer polynomials.
namespace tabulo::poly_mod {

using ModPoly = std::vector<uint32_t>;

// a becomes its derivative.
void Derive(ModPoly& a, uint32_t p);

// quotient and remainder of a by the non-zero b.
void DivMod(const ModPoly& a, const ModPoly& b, uint32_t p, ModPoly& quotient, ModPoly& remainder);

// The monic greatest common divisor of a and b (empty when both are zero).
ModPoly Gcd(ModPoly a, ModPoly b, uint32_t p);

// The square-free factorisation of the monic f of degree below p by Yun's method: factors[i]
// holds the monic product of the roots of multiplicity i + 1 (the constant 1 where there are
// none), pairwise coprime and square-free, and f is the product of factors[i]^(i + 1). The last
// factor is never the constant 1.
std::vector<ModPoly> SquareFreeFactors(const ModPoly& f, uint32_t p);

}  // namespace tabulo::poly_mod
