#pragma once
#include <cstdint>
#include <random>

#include "core/matrix/matrix.h"

// The random real matrices the benchmarks share: entries uniform in [-1, 1] from a fixed seed,
// so every run times the same work.
namespace tabulo::bench {

inline TMatData RandomReal(int32_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> d(-1, 1);
  TMatData m;
  MakeMatrix(m, mkReal, n, n);
  for (TCplx& z : m.entries) z.re = d(gen);
  return m;
}

}  // namespace tabulo::bench
