#pragma once
#include <cstdint>
#include <vector>

#include "core/analysis/report_poly.h"

// The numbers behind the picture of a square real matrix's characteristic polynomial: the
// graph of p over a stretch of the real axis around its real roots, and every root in the
// complex plane with its multiplicity. The picture window draws them and the console prints
// them.
namespace tabulo {

// The graph is drawn through this many steps (one more sample point).
inline constexpr int kPictureSteps = 200;

struct PolyPicture {
  ReportPolynomial poly;                    // the report's coefficients and roots
  std::vector<Real> realRoots;              // the distinct real roots, increasing
  std::vector<int32_t> realMultiplicities;  // theirs
  Real left = -1, right = 1;                // the stretch of the real axis graphed
  Real low = -1, high = 1;                  // the values shown; the curve is cut outside them
  std::vector<Real> xs, values;             // the graph's sample points and p there
  // The window of the complex plane: a square around the roots, symmetric about the real
  // axis, so a circle of roots looks round.
  Real reLow = -1, reHigh = 1, imLow = -1, imHigh = 1;
};

// p (decreasing powers) at x, from the real parts of its coefficients.
Real PolyValueAt(const Poly& p, Real x);

// Fills everything but `poly` from picture.poly (roots found).
void PlanPolyPicture(PolyPicture& picture);

// The picture of the square real matrix m. kOk; kStopped when the poller stopped the
// coefficients or the roots; kNoMemory.
Status ComputePolyPicture(const TMatData& m, Poller* poller, PolyPicture& out);

}  // namespace tabulo
