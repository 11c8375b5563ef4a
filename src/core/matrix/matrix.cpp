/*
 * Creates, copies and clears matrix storage and maps kinds to mode indexes and file extensions.
 * Allocation failures are caught here and returned as kNoMemory. MakeMatrix fills the caller's
 * object directly, while CopyMatrix builds a separate copy first.
 */
#include "core/matrix/matrix.h"

#include <algorithm>
#include <new>

namespace tabulo {

int ModeOfKind(MatKind kind) {
  return kind == mkComplex ? 1 : kind == mkInteger ? 2 : 0;
}

MatKind KindOfMode(int mode) {
  return mode == 1 ? mkComplex : mode == 2 ? mkInteger : mkReal;
}

const char* KindExtension(MatKind kind) {
  return kind == mkComplex ? "cma" : kind == mkInteger ? "ima" : "fma";
}

// The old contents of out go first, even when the size is then refused, so out must not be a
// matrix that is still to be read. A dimension below 1 gives kOutOfRange.
Status MakeMatrix(TMatData& out, MatKind kind, int32_t rows, int32_t cols) {
  out.kind = kind;
  out.rows = out.cols = 0;
  out.entries.clear();
  out.integers.clear();
  if (rows < 1 || cols < 1) return kOutOfRange;
  try {
    size_t n = size_t(int64_t(rows) * cols);
    if (kind == mkInteger) {
      // The extra element is the denominator: a 2 x 3 matrix gets 7 integers, the last one 1.
      out.integers.resize(n + 1);
      BigFromInt(out.integers.back(), 1);
    } else {
      out.entries.assign(n, CplxZero);
    }
  } catch (const std::bad_alloc&) {
    out.entries = {};
    out.integers = {};
    return kNoMemory;
  }
  out.rows = rows;
  out.cols = cols;
  return kOk;
}

void FillZero(TCplx* entries, int64_t n) {
  std::fill(entries, entries + n, CplxZero);
}

// The copy runs forwards, so destination must not lie inside the source range.
void CopyEntries(TCplx* destination, const TCplx* source, int64_t n) {
  std::copy(source, source + n, destination);
}

void InitIntegers(TBigInt* integers, int64_t n) {
  for (int64_t i = 0; i < n; ++i) integers[i] = TBigInt();
}

Status CopyIntegers(TBigInt* destination, const TBigInt* source, int64_t n) {
  for (int64_t i = 0; i < n; ++i) {
    Status s = BigCopy(destination[i], source[i]);
    if (s != kOk) return s;
  }
  return kOk;
}

void FreeIntegers(TBigInt* integers, int64_t n) {
  if (!integers) return;
  for (int64_t i = 0; i < n; ++i) integers[i] = TBigInt();
}

Status CopyMatrix(TMatData& out, const TMatData& source) {
  if (&out == &source) return kOk;
  try {
    TMatData copy;
    copy.kind = source.kind;
    copy.rows = source.rows;
    copy.cols = source.cols;
    copy.entries = source.entries;
    copy.integers = source.integers;
    // Whatever can run out of memory has happened by now, so a failure cannot leave out half
    // copied.
    out = std::move(copy);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

}  // namespace tabulo
