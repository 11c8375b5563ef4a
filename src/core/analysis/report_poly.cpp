/*
 * Finds the characteristic polynomial and its roots by one of two routes. When the entries are
 * whole numbers, both the polynomial and the root search run on big integers, and the coefficients
 * are rounded afterwards; any other matrix goes through floating-point coefficients and roots. The
 * routes meet in one check that keeps the coefficients even when the root search is stopped.
 */
#include "core/analysis/report_poly.h"

#include <cmath>
#include <new>
#include <string>

#include "core/analysis/charpoly.h"
#include "core/analysis/charpoly_exact.h"
#include "core/analysis/poly_roots.h"
#include "core/numbers/bigint_real.h"

namespace tabulo {
namespace {

constexpr Real kWholeLimit = 0x1p63L;

}  // namespace

bool WholeNumberEntries(const TMatData& m, std::vector<TBigInt>& out) {
  out.assign(m.entries.size(), TBigInt());
  for (size_t e = 0; e < m.entries.size(); ++e) {
    const Real x = m.entries[e].re;
    // The negated comparison also turns away NaN, and the bound keeps the cast to long long
    // defined.
    if (!(std::fabs(x) < kWholeLimit) || std::trunc(x) != x) return false;
    if (BigFromText(std::to_string(static_cast<long long>(x)), out[e]) != kOk) return false;
  }
  return true;
}

Status ComputeReportPolynomial(const TMatData& m, Poller* poller, ReportPolynomial& out) {
  try {
    std::vector<TBigInt> entries;
    Status s = kOk;
    if (WholeNumberEntries(m, entries)) {
      std::vector<TBigInt> exact;
      if ((s = IntegerCharPoly(entries.data(), m.rows, poller, exact)) != kOk) return s;
      out.coefficients.clear();
      for (const TBigInt& c : exact) out.coefficients.push_back(TCplx{BigToRealRounded(c), 0});
      out.exact = true;
      // The search takes the unrounded integers, not out.coefficients.
      s = IntegerPolyRoots(exact, poller, out.roots, out.multiplicities, out.unconfirmed);
    } else {
      if ((s = CharPolyCoefficients(m.entries.data(), m.rows, poller, out.coefficients)) != kOk) {
        return s;
      }
      s = PolyAllRoots(out.coefficients, poller, out.roots, out.multiplicities, out.unconfirmed);
    }
    if (s == kNoMemory) return s;
    out.rootsDone = s == kOk;
    if (!out.rootsDone) {
      out.roots.clear();
      out.multiplicities.clear();
      out.unconfirmed = 0;
    }
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
