// Counts the program's allocations while formulas are evaluated: evaluation keeps every
// intermediate result in the tree and must allocate nothing per entry.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/formula/formula_fill.h"

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_failIn{0};  // when positive, the allocation that brings it to 0 fails
}  // namespace

void* operator new(std::size_t n) {
  ++g_allocations;
  if (g_failIn > 0 && --g_failIn == 0) throw std::bad_alloc();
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

// Each allocation of a parse fails in turn, then the fill's entries: the answer is kNoMemory,
// no tree is left and nothing leaks (the sanitizer build checks).
TEST(Evaluation, ExhaustedMemoryBecomesStatusThree) {
  const char* text = "sum(k*x,k,1,5)+log(2,x)-x^2+joinx(1|0,2)+3!";
  FormulaEngine e;
  bool sawNoMemory = false, completed = false;
  for (long k = 1; k < 2000 && !completed; ++k) {
    g_failIn = k;
    Status st = e.ParseFormula(text);
    bool failed = g_failIn == 0;
    g_failIn = 0;
    if (!failed) {
      EXPECT_EQ(st, kOk);
      completed = true;
      e.FreeFormulaTree(e.Root());
      continue;
    }
    EXPECT_EQ(st, kNoMemory) << k;
    EXPECT_EQ(e.Root(), nullptr) << k;
    sawNoMemory = true;
  }
  EXPECT_TRUE(sawNoMemory);
  EXPECT_TRUE(completed);
  FormulaFill f;
  g_failIn = 1;  // the entries
  EXPECT_EQ(FillFormula(e, "1000", "1000", "i+j", nullptr, f), kNoMemory);
  g_failIn = 0;
  EXPECT_TRUE(f.entries.empty());
}

// Every allocation of a fill fails in turn: on plain reals (with memos), through the engine
// with the first row copied, and through the engine. The fill reports kNoMemory, or succeeds
// where it can do without what it could not get.
TEST(Evaluation, FillsSurviveExhaustedMemory) {
  for (const char* text : {"sin(i*pi/(i+j))+sqrt(j)+cos(i-j)", "cis(j)", "rand(i)+j"}) {
    FormulaEngine e;
    bool completed = false;
    for (long k = 1; k < 2000 && !completed; ++k) {
      FormulaFill f;
      g_failIn = k;
      Status st = FillFormula(e, "200", "200", text, nullptr, f);
      completed = g_failIn > 0;
      g_failIn = 0;
      if (st != kOk) {
        EXPECT_EQ(st, kNoMemory) << text << " " << k;
        EXPECT_TRUE(f.entries.empty()) << text << " " << k;
      } else {
        EXPECT_EQ(f.entries.size(), 40000u) << text << " " << k;
      }
      EXPECT_EQ(e.Root(), nullptr) << text << " " << k;
    }
    EXPECT_TRUE(completed) << text;
  }
}

}  // namespace
}  // namespace tabulo
