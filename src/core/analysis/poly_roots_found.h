#pragma once
#include <vector>

#include "core/analysis/poly_aberth.h"

// The steps shared by the two all-roots searches: from approximations with their disks to the
// listed roots.
namespace tabulo::aberth {

struct FoundRoot {
  Complex z;
  Real radius;  // of a disk around z known to hold the root (infinite: unknown)
  int32_t multiplicity;
  bool confirmed;
};

// Whether every coefficient of a has a zero imaginary part.
bool RealCoefficients(const std::vector<Complex>& a);

// Real coefficients: a root whose disk reaches the real axis becomes real, and each non-real
// root with a positive imaginary part takes the nearest root below the axis as its conjugate.
void MirrorConjugates(std::vector<FoundRoot>& roots);

// Sorts by real part, then imaginary part downwards, and writes the outputs.
void ListRoots(std::vector<FoundRoot> found, std::vector<TCplx>& roots,
               std::vector<int32_t>& multiplicities, int32_t& unconfirmed);

// One root per approximation, confirmed when its disk is narrow and meets no other disk.
std::vector<FoundRoot> SimpleRoots(const Approximations& x, int32_t multiplicity);

}  // namespace tabulo::aberth
