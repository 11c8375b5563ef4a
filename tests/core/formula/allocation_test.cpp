// Counts the program's allocations while formulas are evaluated: evaluation keeps every
// intermediate result in the tree and must allocate nothing per entry.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/formula/formula_engine.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tabulo {
namespace {

TEST(Evaluation, AllocatesNothing) {
  const char* formulas[] = {
      "sin(i*pi/(i+j))",
      "sum(k*x,k,1,5)+iter(3,x/2)+prod(j,j,1,3)",
      "joinx(1|0,2)+max(i,j,3)+gamma(i+0.5)+binom(i+5,3)",
  };
  for (bool complex : {false, true}) {
    FormulaEngine e;
    e.SetComplexMode(complex);
    for (const char* text : formulas) {
      long atParse = g_allocations;
      ASSERT_EQ(e.ParseFormula(text), kOk) << text;
      long before = g_allocations;
      ASSERT_GT(before, atParse);  // the counter sees this program's allocations
      for (int r = 1; r <= 30; ++r) {
        e.Variable('I') = {Real(r), 0};
        e.Variable('X') = {Real(r) / 7, 0};
        EXPECT_TRUE(e.EvaluateNode(e.Root())) << text;
      }
      EXPECT_EQ(g_allocations - before, 0) << text;
      e.FreeFormulaTree(e.Root());
    }
  }
}

}  // namespace
}  // namespace tabulo
