#pragma once
#include <cstdint>
#include <vector>

#include "core/analysis/poly.h"
#include "core/numbers/bigint.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// Every root of a polynomial, counted with its multiplicity.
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
