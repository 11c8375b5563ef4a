#include <gtest/gtest.h>

#include "core/numbers/random.h"
#include "support/seed.h"

// Every test program seeds the generator the same way, so a failing randomised case can be
// replayed: TABULO_SEED picks the seed, and the seed in use is printed on failure.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  tabulo::test::InitTestSeed();
  return RUN_ALL_TESTS();
}
