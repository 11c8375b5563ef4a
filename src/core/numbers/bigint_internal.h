#pragma once
#include <cstdint>

#include "core/numbers/bigint.h"

// Magnitude kernels shared by the big-integer files. They work on absolute values, throw
// std::bad_alloc when memory runs out, and leave the statuses to the public operations.
namespace tabulo::bigint_detail {

using Cell = int16_t;
constexpr int32_t kBase = TBigInt::kBase;

// Grows x to n cells (top = n - 1), refusing counts beyond the cell limit with std::bad_alloc.
void ResizeCells(TBigInt& x, int64_t n);
// -1, 0 or +1 as abs(x) is below, equal to or above abs(y).
int CompareAbs(const TBigInt& x, const TBigInt& y);
// out = abs(x); out may be x.
void AssignAbs(TBigInt& out, const TBigInt& x);

// out = abs(x) * abs(y), both non-zero. out is written only after x and y were read, so it may be
// x or y. False when the poller said stop (out is then unspecified).
bool MulAbs(Poller* frame, TBigInt& out, const TBigInt& x, const TBigInt& y);

// quotient = abs(x) div abs(y), remainder = abs(x) mod abs(y), with abs(x) >= abs(y) > 0 and y not
// a unit; quotient may be null. The outputs are written only after x and y were read, so they may
// be x or y. False when the poller said stop.
bool DivModAbs(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt* quotient,
               TBigInt& remainder);

}  // namespace tabulo::bigint_detail
