#pragma once
#include <cstdint>
#include <functional>
#include "core/numbers/poller.h"

#include "core/numbers/cplx.h"
#include "core/status.h"

// The inversion routes InvertMatrix chooses between.
namespace tabulo {

// True when the arrays a and p of count entries each share none (for the asserts of routines
// whose result must not overlap their operand).
inline bool ArraysApart(const TCplx* a, const TCplx* p, int64_t count) {
  std::less_equal<const TCplx*> atOrBelow;
  return atOrBelow(a + count, p) || atOrBelow(p + count, a);
}

// True when every one of the count entries has a zero imaginary part and a finite real part.
bool IsRealArray(const TCplx* a, int64_t count);

// InvertMatrix for an array of which IsRealArray holds: the same pivots, and every entry that
// comes out non-zero equal to the one JordanStep forms (zeros may differ in sign; imaginary
// parts are +0). Same statuses as InvertMatrix; p must not overlap a.
Status InvertRealMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det, Poller* poller = nullptr);

// InvertRealMatrix's numbers with the entries held as pairs of doubles and the steps taken in
// panels, each entry updated once per panel. exact = false when some value did not split into a
// pair exactly: then nothing it returned is to be used. Otherwise the same statuses and numbers as
// InvertRealMatrix.
Status InvertPairedMatrix(const TCplx* a, int32_t n, TCplx* p, TCplx& det, bool& exact,
                          Poller* poller = nullptr);

}  // namespace tabulo
