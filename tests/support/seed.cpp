/*
 * Keeps one seed for the whole run and prints it after each failed test, so InitTestSeed() must be
 * called before the tests run.
 */
#include "support/seed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace tabulo::test {
namespace {

uint32_t g_seed = 20261221;

class SeedReporter : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& info) override {
    if (info.result()->Failed())
      std::fprintf(stderr, "[ seed ] replay with TABULO_SEED=%u\n", static_cast<unsigned>(g_seed));
  }
};

}  // namespace

uint32_t TestSeed() {
  return g_seed;
}

void InitTestSeed() {
  if (const char* text = std::getenv("TABULO_SEED")) g_seed = std::strtoul(text, nullptr, 10);
  // googletest takes ownership of the appended listener and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new SeedReporter);
}

}  // namespace tabulo::test
