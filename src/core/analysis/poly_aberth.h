#pragma once
#include <complex>
#include <vector>

#include "core/numbers/cplx.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// Simultaneous approximation of all roots of a polynomial by the Aberth-Ehrlich iteration in
// extended precision, with an inclusion disk around each approximation.
namespace tabulo::aberth {

using Complex = std::complex<Real>;

// The unit roundoff of Real.
inline constexpr Real kUnitRoundoff = Real(0.5L) * __LDBL_EPSILON__;

struct Approximations {
  std::vector<Complex> z;
  // radius[i]: the disk of that radius around z[i] belongs to a union that holds every root of
  // the exact polynomial; each connected component of k disks holds exactly k of them.
  std::vector<Real> radius;
};

// The roots of a (decreasing powers, degree m >= 1, a[0] and a[m] not zero). Each coefficient
// of the exact polynomial is within relativeError of the given one (0 when they are exact). A
// point stops moving once |p(z)| is within the error of its evaluation. kOk; kStopped when the
// poller stops it (out then holds the last approximations, with infinite radii).
Status AberthRoots(const std::vector<Complex>& a, Real relativeError, Poller* poller,
                   Approximations& out);

}  // namespace tabulo::aberth
