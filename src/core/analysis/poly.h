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

}  // namespace tabulo
