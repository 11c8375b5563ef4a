// Rational reconstruction: residues of a / b modulo a product of word-sized primes give back b
// when |a| b leaves the slack to spare, and nothing for a residue without a small fraction.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/matrix/exact/exact_rational.h"
#include "core/matrix/exact/exact_remainders.h"
#include "exact_fixtures.h"

namespace tabulo {
namespace {

using namespace exact_detail;
using test::Big;

TBigInt FromText(const char* text) {
  TBigInt x;
  BigFromText(text, x);
  return x;
}

// The denominator found for a / b modulo the product of the first `primes` primes, or "none".
std::string Reconstructed(const TBigInt& a, const TBigInt& b, size_t primes) {
  std::vector<u32> used, digits;
  for (size_t i = 0; i < primes; ++i) {
    const u32 p = PrimeAt(i);
    used.push_back(p);
    digits.push_back(u32(u64(Residue(a, p)) * InvMod(Residue(b, p), p) % p));
  }
  Remainders crt(used);
  crt.ToDigits(nullptr, digits.data(), 1, 1);
  std::vector<u64> y, modulus;
  crt.RebuildBinary(digits.data(), 1, y);
  crt.ProductBinary(modulus);
  TBigInt den;
  bool found = false;
  EXPECT_EQ(FractionDenominator(nullptr, y, modulus, 40, den, found), kOk);
  return found ? BigToString(den) : "none";
}

TEST(FractionDenominator, FindsSmallFractions) {
  const TBigInt wide = FromText("1267650600228229401496703205653");  // 2^100 + 2^40 + 5
  const TBigInt longer = FromText("-1606938044258990275541962092341162602522202993782792835301375");
  struct Case {
    TBigInt a, b;
    size_t primes;
    std::string den;
  };
  const Case cases[] = {
      {Big(1), Big(7), 2, "7"},
      {Big(-3), Big(7), 2, "7"},
      {Big(0), Big(1), 2, "1"},
      {Big(12345), Big(1), 3, "1"},
      // One huge quotient in the expansion, far beyond a machine word.
      {Big(1), wide, 6, BigToString(wide)},
      {longer, Big(99991), 10, "99991"},
      {longer, wide, 14, BigToString(wide)},
      // Too few primes for |a| b and the slack.
      {longer, wide, 9, "none"},
      {Big(1), wide, 4, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(BigToString(c.a) + " / " + BigToString(c.b));
    EXPECT_EQ(Reconstructed(c.a, c.b, c.primes), c.den);
  }
}

}  // namespace
}  // namespace tabulo
