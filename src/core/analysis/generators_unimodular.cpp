// Random integer matrices of determinant 1.
#include <new>
#include <vector>

#include "core/analysis/generators.h"
#include "core/numbers/random.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr size_t kFieldLength = 29;

int32_t ZerosInRow(const TMatData& m, int32_t row) {
  int32_t zeros = 0;
  for (int32_t j = 0; j < m.cols; ++j) zeros += BigIsZero(m.num(row, j)) ? 1 : 0;
  return zeros;
}

// Adds or subtracts random rows to other rows of the identity until no entry is 0; each such
// step keeps the determinant 1. The entries are big integers, so no run can overflow them.
Status Scramble(TMatData& m) {
  const int32_t n = m.rows;
  std::vector<int32_t> zeros(size_t(n), n - 1);
  int64_t zeroCount = int64_t(n) * (n - 1);
  while (zeroCount > 0) {
    int32_t b = NextRandom() % n, f;
    do {
      f = NextRandom() % n;
    } while (f == b);
    const bool add = NextRandom() % 2 == 0;
    for (int32_t j = 0; j < n; ++j) {
      Status s = add ? BigAdd(m.num(f, j), m.num(f, j), m.num(b, j))
                     : BigSub(m.num(f, j), m.num(f, j), m.num(b, j));
      if (s != kOk) return s;
    }
    int32_t now = ZerosInRow(m, f);
    zeroCount += now - zeros[size_t(f)];
    zeros[size_t(f)] = now;
  }
  return kOk;
}

}  // namespace

GeneratorResult RandomUnimodular(std::string_view rows) {
  const int32_t n = ParseInt(rows.substr(0, kFieldLength));
  if (n < 2 || n > 20) return GeneratorResult{kOutOfRange, {}, {}};
  GeneratorResult out;
  try {
    out.status = MakeMatrix(out.matrix, mkInteger, n, n);
    if (out.status == kOk) {
      for (int32_t i = 0; i < n; ++i) BigFromInt(out.matrix.num(i, i), 1);
      out.status = Scramble(out.matrix);
    }
  } catch (const std::bad_alloc&) {
    out.status = kNoMemory;
  }
  if (out.status != kOk) return GeneratorResult{out.status, {}, {}};
  out.notes = "unit\xe1ria aleat\xf3ria";
  return out;
}

}  // namespace tabulo
