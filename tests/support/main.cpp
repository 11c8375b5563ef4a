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

// fontconfig keeps its configuration until the process ends; LeakSanitizer would count it as a
// leak of every program that draws text. On an X display Qt also talks to the session bus,
// whose library keeps a buffer to the end. Every test program links this file, so the rules are
// stated once.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus-1\n";
}
