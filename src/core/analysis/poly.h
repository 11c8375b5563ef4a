#pragma once
#include <vector>

#include "core/numbers/cplx.h"

// Polynomials with complex coefficients in decreasing powers: p[0] is the leading coefficient
// and p.back() the constant term, so the degree is p.size() - 1. Every polynomial here has at
// least one coefficient.
namespace tabulo {

using Poly = std::vector<TCplx>;

inline int PolyDegree(const Poly& p) {
  return int(p.size()) - 1;
}

// p(z) by Horner's rule.
TCplx PolyEval(const Poly& p, TCplx z);

// Long division n = quotient * d + remainder. The remainder's leading coefficients up to the
// first one above ZeroTol in size are dropped (all of them: the constant 0). False, with the
// outputs unchanged, when d's leading coefficient is below ZeroTol in size. When deg n < deg d
// the remainder is n and the quotient 0. The outputs may be the same objects as the inputs.
bool PolyDivide(const Poly& n, const Poly& d, Poly& quotient, Poly& remainder);

// A greatest common divisor of a and b by repeated remainders, a remainder whose leading
// coefficient is below ReportTol counting as zero. The result is scaled to constant term 1
// unless that term's squared modulus is below ZeroTol. g may be a or b.
void PolyGcd(const Poly& a, const Poly& b, Poly& g);

// p becomes its derivative (one degree less; a constant becomes the constant 0).
void PolyDerive(Poly& p);

}  // namespace tabulo
