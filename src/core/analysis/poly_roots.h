#pragma once
#include <cstdint>
#include <vector>

#include "core/analysis/poly.h"
#include "core/analysis/report_window.h"
#include "core/numbers/bigint.h"
#include "core/status.h"

// The roots of a characteristic polynomial: Newton's method from random starts on its
// square-free part, acceptance against the window's root tolerance, and multiplicities from
// successive derivatives. Every point at which a polynomial or the Newton map is evaluated is
// first stored in window.zValue.
namespace tabulo {

// The most random starts of one root search.
inline constexpr int kRootStarts = 201;

// Applies z -> (z q'(z) - q(z)) / q'(z) (0 where q'(z) is below ZeroTol in size) up to 100 times
// while the step exceeds ReportTol, then, if it fell below ReportTol, 50 more times. Returns the
// last measured step.
Real NewtonIterate(ReportWindow& window, const Poly& q, TCplx& z);

// Appends z to roots when |q(z)| <= rootTol and z is at least rootTol (taxicab) from every
// stored root; a non-real z (|im| > ReportTol) brings its conjugate too. The list never grows
// beyond `room` roots: a full list takes nothing, and a conjugate that would not fit is left
// out. Returns whether z was added.
bool AcceptRoot(ReportWindow& window, TCplx z, const Poly& q, std::vector<TCplx>& roots,
                size_t room);

// multiplicities[i] = 1 + the number of derivatives of p, taken in turn, that vanish (below
// ReportTol) at roots[i], counting only while the total stays below deg p.
void RootMultiplicities(ReportWindow& window, const Poly& p, const std::vector<TCplx>& roots,
                        std::vector<int32_t>& multiplicities);

// The roots of p (degree n >= 1) in the order found, with multiplicities. Newton runs on the
// square-free part q from random starts in the square of half-side max |c_i / c_0| over q's
// coefficients (at least ReportTol). The search ends when it holds as many roots as q's degree,
// when the room of n roots is full (a conjugate that would not fit is left out), after
// kRootStarts starts, or when the poller stops it; what was found is kept. Returns the number
// of roots.
int32_t PolyRoots(ReportWindow& window, const Poly& p, std::vector<TCplx>& roots,
                  std::vector<int32_t>& multiplicities);

}  // namespace tabulo

namespace tabulo {

// Every root of p (decreasing powers, complex coefficients): the distinct roots, with
// multiplicities summing to the degree (leading zero coefficients dropped). The roots come from
// the Aberth-Ehrlich iteration in extended precision, each with an inclusion disk; roots whose
// spread is within what coefficients good to about 1e-15 cannot tell apart from one root of
// that multiplicity (relative to the root's size and the polynomial's conditioning there) are
// taken as one. A root is unconfirmed when its disk overlaps another's or is wider than
// kRootConfirmTol times max(1, |root|); `unconfirmed` counts them. An exactly zero constant
// term gives the root 0 exactly. Real coefficients give real roots as real numbers and
// non-real ones in conjugate pairs. Sorted by real part, then imaginary part downwards. kOk;
// kStopped (outputs unchanged); kNoMemory.
Status PolyAllRoots(const Poly& p, Poller* poller, std::vector<TCplx>& roots,
                    std::vector<int32_t>& multiplicities, int32_t& unconfirmed);

// The same for an integer polynomial p (decreasing powers, p[0] != 0), with the multiplicities
// exact: they come from its square-free factorisation over the integers, certified by
// multiplying the factors back; each factor's roots are then found as above from its
// coefficients rounded once to Real. When the factorisation cannot be certified the roots are
// those of PolyAllRoots on the rounded p.
Status IntegerPolyRoots(const std::vector<TBigInt>& p, Poller* poller, std::vector<TCplx>& roots,
                        std::vector<int32_t>& multiplicities, int32_t& unconfirmed);

// The relative width of an inclusion disk up to which a root counts as confirmed.
inline constexpr Real kRootConfirmTol = 1e-9L;

}  // namespace tabulo
