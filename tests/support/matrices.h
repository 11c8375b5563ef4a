#pragma once
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/matrix/matrix.h"

// Small builders of test matrices shared by the test programs.
namespace tabulo::test {

// A real rows x cols matrix whose entries, row by row, are `values` (the rest stay 0).
inline TMatData RealMatrix(int32_t rows, int32_t cols, std::vector<Real> values) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkReal, rows, cols), kOk);
  for (size_t i = 0; i < values.size() && i < m.entries.size(); ++i) m.entries[i].re = values[i];
  return m;
}

// An integer rows x cols matrix whose numerators, row by row, are `values` over denominator 1.
inline TMatData IntegerMatrix(int32_t rows, int32_t cols, const std::vector<int32_t>& values) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, rows, cols), kOk);
  for (size_t i = 0; i < values.size() && int64_t(i) < m.count(); ++i)
    BigFromInt(m.integers[i], values[i]);
  return m;
}

// The real parts of a matrix's entries, row by row.
inline std::vector<Real> RealParts(const TMatData& m) {
  std::vector<Real> out;
  for (const TCplx& z : m.entries) out.push_back(z.re);
  return out;
}

}  // namespace tabulo::test
