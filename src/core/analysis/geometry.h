#pragma once
#include <cstdint>
#include <vector>

#include "core/matrix/matrix.h"

// What a 2 x 2 or 3 x 3 real or integer matrix does to the plane or to space, in numbers: the
// signed area or volume, the rank and what a singular matrix collapses onto, the real
// eigen-directions (invariant lines) and the invariant planes of space, and the images of the
// basis vectors. The geometry window draws these numbers and the console prints them.
namespace tabulo {

using GeoVector = std::vector<Real>;  // 2 or 3 coordinates

struct InvariantLine {
  GeoVector direction;  // scaled to small whole numbers when it has them, else largest entry 1
  Real eigenvalue = 0;
};

struct InvariantPlane {
  GeoVector normal;             // scaled like a direction
  bool everyDirection = false;  // an eigenspace: every direction in it stays put
  Real eigenvalue = 0;          // of an eigenspace
  bool rotation = false;        // the plane of a pair of complex eigenvalues re +- i im
  Real re = 0, im = 0;
};

struct MatrixGeometry {
  int n = 0;     // 2 or 3
  Real det = 0;  // signed area (n = 2) or volume (n = 3); exactly 0 when judged singular
  int rank = 0;
  // The image of a singular matrix: for rank n - 1 the line y = slope x (n = 2, vertical when
  // `vertical`) or the plane with normal `imageNormal` (n = 3); for rank 1 in space the line
  // through `imageDirection`; rank 0 is the origin.
  GeoVector imageDirection, imageNormal;
  bool everyDirection = false;  // a multiple of the identity: every direction is invariant
  Real scalar = 0;              // its eigenvalue
  std::vector<InvariantLine> lines;
  std::vector<InvariantPlane> planes;  // space only
  std::vector<GeoVector> columns;      // the images of e1, e2 (, e3)
};

// kOk; kNotAMatrix when m is not 2 x 2 or 3 x 3 real or integer (the caller shows its own text).
Status AnalyseGeometry(const TMatData& m, MatrixGeometry& out);

// The matrix (1 - t) I + t A of the straight path from the identity to the analysed matrix A, as
// reals (n x n, row-major), for the window's slider.
std::vector<Real> PathMatrix(const MatrixGeometry& g, Real t);

// The entries of m as reals, row-major (integer entries divided by the common denominator).
std::vector<Real> RealEntries(const TMatData& m);

}  // namespace tabulo
