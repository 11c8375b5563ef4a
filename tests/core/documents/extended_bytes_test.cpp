/*
 * Checks the conversion between long double and the ten-byte x87 form from several sides: known
 * patterns, round trips, random values compared with the machine's own layout, and patterns that
 * must be refused. Pattern assembles bytes by hand and Encode gets them from the code under test,
 * so comparing the two checks the encoder without the decoder.
 */
#include "core/documents/extended_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "support/seed.h"

namespace tabulo {
namespace {

using Bytes = std::array<uint8_t, kExtendedBytes>;

// Low byte first: eight bytes of significand, then sign and exponent in two. The sign is the top
// bit of signAndExponent and the exponent has a bias of 0x3fff, so -2 = -1 * 2^1 gives 0x8000 +
// 0x4000 = 0xc000.
Bytes Pattern(uint64_t significand, unsigned signAndExponent) {
  Bytes b{};
  for (int i = 0; i < 8; ++i) b[i] = uint8_t(significand >> (8 * i));
  b[8] = uint8_t(signAndExponent);
  b[9] = uint8_t(signAndExponent >> 8);
  return b;
}

Bytes Encode(Real x) {
  Bytes b{};
  EncodeExtended(x, b.data());
  return b;
}

// The x87 layout is the reference: on x86-64 the in-memory long double holds the same ten
// bytes, which lets the explicit conversion be checked against the hardware.
bool HardwareLayout() {
  // 64 digits rule out a long double of 53 or 113 bits, and the size makes sure that ten bytes can
  // be copied into one.
  return std::numeric_limits<Real>::digits == 64 && sizeof(Real) >= 10;
}

TEST(ExtendedBytes, KnownPatterns) {
  EXPECT_EQ(Encode(1), Pattern(0x8000000000000000u, 0x3fff));
  EXPECT_EQ(Encode(-2), Pattern(0x8000000000000000u, 0xc000));
  // 0.75 is 1.5 * 2^-1: binary 1.1 sets the top two significand bits, and the exponent is 0x3fff -
  // 1.
  EXPECT_EQ(Encode(0.75L), Pattern(0xc000000000000000u, 0x3ffe));
  EXPECT_EQ(Encode(0), Pattern(0, 0));
  EXPECT_EQ(Encode(-0.0L), Pattern(0, 0x8000));
  EXPECT_EQ(Encode(std::numeric_limits<Real>::infinity()), Pattern(0x8000000000000000u, 0x7fff));
  EXPECT_EQ(Encode(-std::numeric_limits<Real>::infinity()), Pattern(0x8000000000000000u, 0xffff));
  EXPECT_EQ(Encode(std::numeric_limits<Real>::quiet_NaN()), Pattern(0xc000000000000000u, 0x7fff));
  EXPECT_EQ(Encode(std::numeric_limits<Real>::denorm_min()), Pattern(1, 0));
  EXPECT_EQ(Encode(std::numeric_limits<Real>::max()), Pattern(~uint64_t(0), 0x7ffe));
  EXPECT_EQ(Encode(std::numeric_limits<Real>::min()), Pattern(0x8000000000000000u, 0x0001));
}

TEST(ExtendedBytes, RoundTripsEveryCanonicalValue) {
  const Real cases[] = {0,
                        -0.0L,
                        1,
                        -1,
                        kPi,
                        1e-4000L,
                        -3.5e4000L,
                        std::numeric_limits<Real>::denorm_min(),
                        std::numeric_limits<Real>::min() / 3,
                        std::numeric_limits<Real>::max(),
                        std::numeric_limits<Real>::infinity(),
                        -std::numeric_limits<Real>::infinity()};
  for (Real x : cases) {
    // 12345 is none of the cases, so a decoder that reports success without storing anything is
    // caught.
    Real y = 12345;
    ASSERT_TRUE(DecodeExtended(Encode(x).data(), y)) << double(x);
    EXPECT_EQ(y, x);
    // -0 compares equal to 0, so only the sign bit tells them apart.
    EXPECT_EQ(std::signbit(y), std::signbit(x));
  }
  Real nan = 0;
  // NaN equals nothing, itself included, so it cannot go through the loop above.
  ASSERT_TRUE(DecodeExtended(Encode(-std::numeric_limits<Real>::quiet_NaN()).data(), nan));
  EXPECT_TRUE(std::isnan(nan));
  EXPECT_TRUE(std::signbit(nan));
}

TEST(ExtendedBytes, MatchesTheHardwareOnRandomValues) {
  if (!HardwareLayout()) GTEST_SKIP() << "long double is not the x87 format here";
  std::mt19937_64 gen(test::TestSeed());
  for (int n = 0; n < 20000; ++n) {
    // Random canonical patterns: any sign and exponent, integer bit set unless denormal.
    uint64_t significand = gen();
    const unsigned top = unsigned(gen() & 0xffff);
    if ((top & 0x7fff) == 0x7fff) continue;  // NaN payloads are not kept
    if ((top & 0x7fff) == 0)
      significand &= ~(uint64_t(1) << 63);
    else
      significand |= uint64_t(1) << 63;
    const Bytes b = Pattern(significand, top);
    Real decoded = 0;
    ASSERT_TRUE(DecodeExtended(b.data(), decoded));
    // Only ten bytes are copied in, so the padding of a wider long double stays as it was set
    // here.
    Real hardware = 0;
    std::memcpy(&hardware, b.data(), kExtendedBytes);
    ASSERT_EQ(decoded, hardware);
    ASSERT_EQ(Encode(decoded), b);
  }
}

TEST(ExtendedBytes, RefusesPatternsTheX87DoesNotProduce) {
  // In each case the integer bit, bit 63, contradicts the exponent: clear although the exponent is
  // not zero, or set although it is zero.
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"unnormal", Pattern(0x4000000000000000u, 0x3fff)},
      {"unnormal zero significand", Pattern(0, 0x0001)},
      {"pseudo-denormal", Pattern(0x8000000000000001u, 0x0000)},
      {"negative pseudo-denormal", Pattern(0x8000000000000000u, 0x8000)},
      {"pseudo-infinity", Pattern(0, 0x7fff)},
      {"pseudo-NaN", Pattern(0x4000000000000000u, 0xffff)},
  };
  for (const auto& c : cases) {
    Real x = 7;
    EXPECT_FALSE(DecodeExtended(c.bytes.data(), x)) << c.name;
    // A refused pattern must leave the caller's value as it was.
    EXPECT_EQ(x, 7) << c.name;
  }
}

}  // namespace
}  // namespace tabulo
