// A = Q R: Householder reflections in real and complex mode, exact Gram-Schmidt in integer mode.
#include <algorithm>
#include <cmath>
#include <new>

#include "core/analysis/decompositions.h"
#include "core/analysis/numeric_matrix.h"
#include "core/analysis/rational_matrix.h"

namespace tabulo {
namespace {

// <x, y> of columns i and j of two rational matrices.
Rational ColumnDot(const RatMatrix& x, int32_t i, const RatMatrix& y, int32_t j) {
  // Skipping a term with a zero factor leaves the sum unchanged and saves a rational
  // multiplication and addition.
  Rational s;
  for (int32_t k = 0; k < x.rows; ++k)
    if (!x.at(k, i).IsZero() && !y.at(k, j).IsZero()) s += x.at(k, i) * y.at(k, j);
  return s;
}

Status ExactQr(const TMatData& a, Poller* poller, QrResult& out) {
  return RationalGuard(poller, [&] {
    // Q starts as A and loses its projections column by column; R starts as the identity, and only
    // entries above its diagonal are written later.
    RatMatrix x = RatFromInteger(a), q = x, r = RatIdentity(a.cols);
    std::vector<Rational> squares(size_t(a.cols));
    for (int32_t j = 0; j < a.cols; ++j) {
      for (int32_t k = 0; k < j; ++k) {
        if (squares[size_t(k)].IsZero()) continue;  // a dependent column adds nothing
        // The division by the squared length makes up for q's columns not being normalised.
        // Columns (1, 1) and (1, 0) give f = 1/2, leaving (1/2, -1/2) as the second column of Q.
        Rational f = ColumnDot(x, j, q, k) / squares[size_t(k)];
        r.at(k, j) = f;
        for (int32_t i = 0; i < a.rows; ++i) q.at(i, j) -= f * q.at(i, k);
      }
      // Exact arithmetic turns a dependent column into exact zeros, so a zero square both lowers
      // the rank count and marks the column to be skipped above.
      squares[size_t(j)] = ColumnDot(q, j, q, j);
      if (!squares[size_t(j)].IsZero()) ++out.rank;
      if (PollStop(RationalScope::poller(), a.rows)) throw RationalFailure{kStopped};
    }
    out.q = RatToInteger(q);
    out.r = RatToInteger(r);
  });
}

template <class M>
Status NumericQr(const TMatData& a, QrResult& out) {
  M x = CxFromData<M>(a), q, r;
  Real tol = CxZeroTol(x);
  CxThinQr(x, tol, q, r);
  out.q = CxToData(q, a.kind);
  out.r = CxToData(r, a.kind);
  // The rank is computed separately from x, with the tolerance already used for the factorisation.
  out.rank = CxRank(x, tol);
  return kOk;
}

}  // namespace

Status QrDecompose(const TMatData& a, Poller* poller, QrResult& out) {
  out = QrResult();
  if (a.count() == 0) return kNothingToDo;
  try {
    if (a.kind == mkInteger) return ExactQr(a, poller, out);
    return a.kind == mkReal ? NumericQr<RealMatrix>(a, out) : NumericQr<CxMatrix>(a, out);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
