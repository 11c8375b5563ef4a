#pragma once
#include <cstdint>
#include <vector>

#include "core/analysis/poly.h"
#include "core/analysis/report_window.h"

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
