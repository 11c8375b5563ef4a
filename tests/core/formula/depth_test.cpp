/*
 * Parses, evaluates and frees formulas thousands of operations deep on a thread with a 512 KB
 * stack, where recursion in step with the depth would crash. Strings are built by repetition, and
 * one engine with X = 2 runs them in turn.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/formula/formula_engine.h"

namespace tabulo {
namespace {

// Runs body on a thread with a small stack, so that any recursion as deep as the formula
// would overflow it.
void OnSmallStack(const std::function<void()>& body) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 512 * 1024);
  pthread_t thread;
  auto run = [](void* p) -> void* {
    (*static_cast<const std::function<void()>*>(p))();
    return nullptr;
  };
  // The thread gets only the address of body, which stays valid because the join below waits. If
  // creation fails, the assertion returns before the join can use an unset handle.
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&body)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// Appends in place: GCC 12 warns wrongly about "literal" + std::string.
std::string Cat(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) out += p;
  return out;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(DeepFormulas, ParseSimplifyEvaluateAndFree) {
  // The values follow from X = 2. An even number of minus signs cancels out; x-x-... groups from
  // the left, giving 2 - 50000 * 2 = -99998; the sum adds 30000k + 2 for k = 1 to 3, which is
  // 180006.
  struct Case {
    std::string text;
    bool ok;
    long double value;
  } cases[] = {
      {Cat({Repeat("(", 10000), "x", Repeat(")", 10000)}), true, 2},
      {Cat({Repeat("-(", 10000), "x", Repeat(")", 10000)}), true, 2},
      {Cat({Repeat("sin(", 10000), "0", Repeat(")", 10000)}), true, 0},
      {Cat({Repeat("abs(", 10000), "x", Repeat(")", 10000)}), true, 2},
      {Cat({Repeat("1+", 50000), "x"}), true, 50002},
      {Cat({"x", Repeat("*1.00001", 50000)}), true, 2 * std::pow(1.00001L, 50000)},
      {Cat({Repeat("x^", 50000), "1"}), false, 0},  // 2^65536 overflows
      {Cat({Repeat("x-", 50000), "x"}), true, -99998},
      {Cat({"max(", Repeat("x,", 50000), "1)"}), true, 2},
      {Cat({Repeat("joinx(1|0,", 5000), "x", Repeat(")", 5000)}), true, 2},
      {Cat({"sum(", Repeat("k+", 30000), "x,k,1,3)"}), true, 6 + 3 * 30000 * 2},
  };
  OnSmallStack([&] {
    FormulaEngine e;
    e.Variable('X') = {2, 0};
    for (const Case& c : cases) {
      ASSERT_EQ(e.ParseFormula(c.text), kOk) << c.text.substr(0, 40);
      EXPECT_EQ(e.EvaluateNode(e.Root()), c.ok) << c.text.substr(0, 40);
      if (c.ok) {
        // The tolerance is relative, so the expected 0 of the nested sines must be met exactly.
        EXPECT_NEAR(double(e.Root()->value.re), double(c.value), 1e-9 * std::fabs(double(c.value)))
            << c.text.substr(0, 40);
      }
      e.FreeFormulaTree(e.Root());
    }
  });
}

}  // namespace
}  // namespace tabulo
