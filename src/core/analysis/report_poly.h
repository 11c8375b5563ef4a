#pragma once
#include <vector>

#include "core/analysis/poly.h"
#include "core/matrix/matrix.h"
#include "core/numbers/bigint.h"
#include "core/numbers/poller.h"
#include "core/status.h"

// The characteristic polynomial and the roots the one-matrix report shows.
namespace tabulo {

struct ReportPolynomial {
  Poly coefficients;       // decreasing powers
  bool exact = false;      // each coefficient rounded once from the exact integer polynomial
  bool rootsDone = false;  // false when the poller stopped the root search
  std::vector<TCplx> roots;
  std::vector<int32_t> multiplicities;
  int32_t unconfirmed = 0;
};

// The entries' real parts as integers when every one is a whole number below 2^63 in size;
// false otherwise (out then unspecified).
bool WholeNumberEntries(const TMatData& m, std::vector<TBigInt>& out);

// For the square real matrix m: when every entry is a whole number (below 2^63 in size) the
// exact integer polynomial, each coefficient rounded once, with exact multiplicities; otherwise
// the polynomial in extended precision with clustered roots. kOk; kStopped when the poller
// stopped the coefficients (a stopped root search gives kOk with rootsDone false); kNoMemory.
Status ComputeReportPolynomial(const TMatData& m, Poller* poller, ReportPolynomial& out);

}  // namespace tabulo
