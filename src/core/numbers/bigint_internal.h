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

// Numbers of at most four cells (below 10^16) are handled as machine words: no scratch, no heap.
inline bool IsWord(const TBigInt& x) {
  return x.top() <= 3;
}
// abs(x) for a word.
inline uint64_t WordValue(const TBigInt& x) {
  uint64_t v = 0;
  for (int32_t i = x.top(); i >= 0; --i) v = v * kBase + uint64_t(x.cell(i));
  return v;
}
// out = v, not negative, for v below 10^16: within the inline cells, so it never allocates.
inline void SetWord(TBigInt& out, uint64_t v) {
  const uint32_t low = uint32_t(v % 100000000), high = uint32_t(v / 100000000);
  out.Resize(4);
  Cell* c = out.digits();
  c[0] = Cell(low % kBase);
  c[1] = Cell(low / kBase);
  c[2] = Cell(high % kBase);
  c[3] = Cell(high / kBase);
  out.Trim();
  out.set_negative(false);
}

// out = abs(x) * abs(y), both non-zero. out is written only after x and y were read, so it may be
// x or y. False when the poller said stop (out is then unspecified).
bool MulAbs(Poller* poller, TBigInt& out, const TBigInt& x, const TBigInt& y);

// quotient = abs(x) div abs(y), remainder = abs(x) mod abs(y), with abs(x) >= abs(y) > 0 and y not
// a unit; quotient may be null. The outputs are written only after x and y were read, so they may
// be x or y. False when the poller said stop.
bool DivModAbs(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt* quotient,
               TBigInt& remainder);

}  // namespace tabulo::bigint_detail
