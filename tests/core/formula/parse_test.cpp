#include <gtest/gtest.h>

#include "core/formula/formula_engine.h"

namespace tabulo {
namespace {

TEST(Smoke, Parses) {
  FormulaEngine e;
  ASSERT_EQ(e.ParseFormula("sin(i*pi/(i+j))"), kOk);
}

}  // namespace
}  // namespace tabulo
