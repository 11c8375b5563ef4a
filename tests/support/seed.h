#pragma once
#include <cstdint>

namespace tabulo::test {

// The seed of this run's randomised tests: TABULO_SEED when set, else a fixed default.
uint32_t TestSeed();
void InitTestSeed();

}  // namespace tabulo::test
