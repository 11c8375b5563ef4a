#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/matrix/matrix.h"
#include "core/numbers/poller.h"
#include "core/numbers/rational.h"

// Eigenvalues with their multiplicities and bases of the eigenspaces, and diagonalisation.
// Integer mode: the characteristic polynomial of the numerators is exact, its rational roots are
// whole numbers k (it is monic), so the rational eigenvalues are k over the common denominator,
// found exactly, with whole-number eigenvectors from the exact kernel of N - kI; irrational and
// complex eigenvalues are listed approximately without vectors. Real mode: the roots of the
// report's polynomial; real eigenvalues get vectors from the kernel of A - lambda I, each scaled
// to largest entry 1; complex ones are listed without vectors. Complex mode: every eigenvalue,
// with complex vectors.
namespace tabulo {

struct Eigenvalue {
  TCplx value;            // approximate for inexact ones
  std::string exactText;  // integer mode, a rational eigenvalue: "2" or "-3/2"; else empty
  Rational exact;         // that eigenvalue, when exactText is not empty
  int32_t algebraic = 0;
  int32_t geometric = 0;     // the vectors of V that belong to it
  bool vectorsHere = false;  // false: another mode computes its vectors
};

struct EigenResult {
  std::vector<Eigenvalue> values;  // in the order of the roots (by real part, then imaginary)
  TMatData vectors;         // n x (sum of geometric multiplicities), empty when there are none
  int32_t unconfirmed = 0;  // roots the root finder could not confirm
};

// kOk; kNotAMatrix when a is not square; kStopped; kNoMemory; kNothingToDo for no entries.
Status Eigenvectors(const TMatData& a, Poller* poller, EigenResult& out);

// P and D with P D P^-1 = A (checked: exactly in integer mode, to rounding otherwise). When A
// is not diagonalisable here, status kOk with diagonalizable false and the first eigenvalue
// whose geometric multiplicity is short, or that has no vectors in this mode.
struct Diagonalization {
  bool diagonalizable = false;
  TMatData p, d;
  Eigenvalue shortValue;  // when not diagonalizable
};
Status Diagonalize(const TMatData& a, Poller* poller, Diagonalization& out);

}  // namespace tabulo
