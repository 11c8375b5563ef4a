#include "core/numbers/bigint_real.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "support/bigints.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// The C library's strtold rounds decimal text correctly, an independent reference: ties between
// two Reals, long runs of digits below the 64 kept bits, and random lengths up to 1500 digits.
TEST(BigToRealRounded, AgreesWithCorrectlyRoundedDecimalReading) {
  std::vector<std::string> texts = {
      "0",
      "1",
      "-1",
      "9999",
      "18446744073709551617",  // 2^64 + 1: a tie, to even (down)
      "18446744073709551619",  // 2^64 + 3: a tie, to even (up)
      "18446744073709551618",
      "-36893488147419103233",
      "340282366920938463463374607431768211457",
  };
  const uint32_t seed = test::TestSeed();
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> digit(0, 9), length(1, 1500);
  for (int k = 0; k < 200; ++k) {
    std::string t = k % 2 ? "-" : "";
    t += char('1' + digit(gen) % 9);
    const int n = length(gen);
    for (int i = 1; i < n; ++i) t += char('0' + (k % 3 == 0 && i > 25 ? 0 : digit(gen)));
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    EXPECT_EQ(BigToRealRounded(test::Big(t)), std::strtold(t.c_str(), nullptr))
        << "seed " << seed << " " << t;
  }
}

}  // namespace
}  // namespace tabulo
