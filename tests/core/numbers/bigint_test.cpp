#include "core/numbers/bigint.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulo {
namespace {

TBigInt Big(const char* text) {
  TBigInt x;
  EXPECT_EQ(BigFromText(text, x), kOk) << text;
  return x;
}

TEST(BigArithmetic, SmokeProductQuotientGcd) {
  TBigInt p, q, r, g;
  ASSERT_EQ(BigMul(nullptr, p, Big("123456789012345678901234567890"), Big("-98765432109876543210")),
            kOk);
  EXPECT_EQ(BigToString(p), "-12193263113702179522496570642237463801111263526900");
  ASSERT_EQ(BigDivMod(nullptr, p, Big("98765432109876543211"), q, r), kOk);
  TBigInt back, sum;
  ASSERT_EQ(BigMul(nullptr, back, q, Big("98765432109876543211")), kOk);
  ASSERT_EQ(BigAdd(sum, back, r), kOk);
  EXPECT_EQ(BigToString(sum), BigToString(p));
  ASSERT_EQ(BigGcd(nullptr, Big("12"), Big("18"), g), kOk);
  EXPECT_EQ(BigToString(g), "6");
}

}  // namespace
}  // namespace tabulo
