#pragma once
#include <string>

#include <gtest/gtest.h>

#include "core/numbers/bigint.h"

namespace tabulo::test {

// The number a decimal text spells; the test fails when the text does not read cleanly.
inline TBigInt Big(const std::string& text) {
  TBigInt x;
  EXPECT_EQ(BigFromText(text, x), kOk) << text;
  return x;
}

}  // namespace tabulo::test
