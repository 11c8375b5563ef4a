/*
 * Keeps one shared state that each draw advances, so a seed fixes the whole sequence that follows.
 * RandomBetween takes its draw from NextRandom, so both calls consume the same sequence and their
 * order matters for reproducing a run.
 */
#include "core/numbers/random.h"

#include <chrono>
#include <cstdlib>

namespace tabulo {
namespace {

constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 48271;

int64_t g_state = 1;

}  // namespace

// Seeds 0 and 2147483646 both give state 1, and 2147483645 gives the top state, 2147483646.
void SeedRandom(uint32_t seed) {
  // The state must lie in [1, 2^31 - 2]; 0 and the modulus itself would stick.
  g_state = int64_t(seed % uint32_t(kModulus - 1)) + 1;
}

uint32_t SeedRandomFromEnvironment() {
  uint32_t seed;
  const char* text = std::getenv("TABULO_SEED");
  char* end = nullptr;
  unsigned long v = text ? std::strtoul(text, &end, 10) : 0;
  // end moves past text only if strtoul read a number, so "12x" seeds 12 while an empty or
  // non-numeric text falls to the clock.
  if (text && end != text) {
    seed = static_cast<uint32_t>(v);
  } else {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    seed =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  }
  SeedRandom(seed);
  return seed;
}

int32_t NextRandom() {
  g_state = g_state * kMultiplier % kModulus;
  return static_cast<int32_t>(g_state);
}

Real RandomBetween(Real a, Real b) {
  int32_t k = NextRandom() % 1000000;
  // The factor 5e-7 is half a cell: k = 0 gives a + 0.0000005 (b - a), k = 999999 gives a +
  // 0.9999995 (b - a).
  return a + (2 * k + 1) * (b - a) * 5e-7L;
}

}  // namespace tabulo
