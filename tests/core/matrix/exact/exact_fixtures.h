#pragma once
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/numbers/poller.h"
#include "support/stop_after.h"

// Building and printing integer-mode matrices in the exact tests.
namespace tabulo::test {

inline TBigInt Big(int64_t v) {
  TBigInt x;
  BigFromText(std::to_string(v), x);
  return x;
}

// rows x cols numerators in row-major order over den.
inline TMatData IntMat(int32_t rows, int32_t cols, std::initializer_list<int64_t> nums,
                       int64_t den = 1) {
  TMatData m;
  MakeMatrix(m, mkInteger, rows, cols);
  int64_t i = 0;
  for (int64_t v : nums) m.integers[size_t(i++)] = Big(v);
  m.denom() = Big(den);
  return m;
}

// "n1 n2 ... / d", the numerators in row-major order.
inline std::string Text(const TMatData& m) {
  std::string s;
  for (int64_t i = 0; i < m.count(); ++i) s += BigToString(m.integers[size_t(i)]) + " ";
  return s + "/ " + (m.integers.empty() ? std::string("-") : BigToString(m.denom()));
}

// A random rows x cols matrix with numerators in [-range, range] and a denominator in
// [1, maxDen].
inline TMatData RandomIntMat(std::mt19937& gen, int32_t rows, int32_t cols, int range,
                             int maxDen = 1) {
  std::uniform_int_distribution<int> entry(-range, range), den(1, maxDen);
  TMatData m;
  MakeMatrix(m, mkInteger, rows, cols);
  for (int64_t i = 0; i < m.count(); ++i) BigFromInt(m.integers[size_t(i)], entry(gen));
  BigFromInt(m.denom(), den(gen));
  return m;
}

// The Hilbert matrix 1 / (i + j + 1) over the common denominator lcm(1 ... 2n - 1).
inline TMatData HilbertMat(int32_t n) {
  TMatData m;
  MakeMatrix(m, mkInteger, n, n);
  TBigInt l, k, r;
  BigFromInt(l, 1);
  for (int32_t d = 2; d < 2 * n; ++d) {
    BigFromInt(k, d);
    BigLcm(nullptr, l, k, l);
  }
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      BigFromInt(k, i + j + 1);
      BigDivMod(nullptr, l, k, m.num(i, j), r);
    }
  }
  m.denom() = l;
  return m;
}

}  // namespace tabulo::test
