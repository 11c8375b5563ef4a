// Real-mode fills on plain reals against the engine's own evaluation of every entry, bit for
// bit: values, the sign of zeros, the entry where a failure ends the fill, I and J afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/formula/formula_fill.h"
#include "core/formula/real_plan.h"
#include "core/numbers/random.h"
#include "support/seed.h"
#include "support/stop_after.h"

namespace tabulo {
namespace {

using test::StopAfter;

bool SameBits(Real a, Real b) {
  return std::memcmp(&a, &b, 10) == 0;  // the 80 bits of the x87 format
}

// The fill as the engine evaluates it, entry by entry: what FillFormula has to return.
struct Reference {
  std::vector<TCplx> entries;
  TCplx i{}, j{};
};

Reference EvaluateEachEntry(FormulaEngine& e, int rows, int cols, const char* text) {
  Reference ref;
  ref.entries.assign(size_t(rows) * size_t(cols), CplxZero);
  EXPECT_EQ(e.ParseFormula(text), kOk) << text;
  bool failed = false;
  for (int r = 1; r <= rows && !failed; ++r) {
    for (int c = 1; c <= cols && !failed; ++c) {
      e.Variable('I') = {Real(r), 0};
      e.Variable('J') = {Real(c), 0};
      failed = !e.EvaluateNode(e.Root());
      if (!failed) ref.entries[size_t(r - 1) * cols + c - 1] = e.Root()->value;
    }
  }
  e.FreeFormulaTree(e.Root());
  ref.i = e.Variable('I');
  ref.j = e.Variable('J');
  return ref;
}

// Whether FillFormula takes the real-mode plan for the formula.
bool TakesRealPlan(FormulaEngine& e, int rows, int cols, const char* text) {
  if (e.ParseFormula(text) != kOk) return false;
  RealFillPlan plan;
  bool real = plan.Build(e.Root(), e, rows, cols);
  e.FreeFormulaTree(e.Root());
  return real;
}

// Both start from the same variables: the parse's trials read I and J to decide what to
// fold, and a failing ITER leaves X changed.
void ExpectSameFill(FormulaEngine& e, int rows, int cols, const char* text) {
  TCplx vars[27];
  for (char c = '@'; c <= 'Z'; ++c) vars[c - '@'] = e.Variable(c);
  SeedRandom(77);
  Reference ref = EvaluateEachEntry(e, rows, cols, text);
  for (char c = '@'; c <= 'Z'; ++c) e.Variable(c) = vars[c - '@'];
  SeedRandom(77);
  FormulaFill fill;
  ASSERT_EQ(FillFormula(e, std::to_string(rows), std::to_string(cols), text, nullptr, fill), kOk)
      << text;
  ASSERT_EQ(fill.entries.size(), ref.entries.size()) << text;
  for (size_t k = 0; k < ref.entries.size(); ++k) {
    ASSERT_TRUE(SameBits(fill.entries[k].re, ref.entries[k].re) &&
                SameBits(fill.entries[k].im, ref.entries[k].im))
        << text << " at entry " << k << ": " << double(fill.entries[k].re) << " vs "
        << double(ref.entries[k].re);
  }
  EXPECT_TRUE(SameBits(e.Variable('I').re, ref.i.re) && SameBits(e.Variable('J').re, ref.j.re))
      << text << ": I, J = " << double(e.Variable('I').re) << ", " << double(e.Variable('J').re)
      << " instead of " << double(ref.i.re) << ", " << double(ref.j.re);
}

// Each function with a real kernel, over arguments that leave its domain or range somewhere
// in the matrix, so that the fill ends at the same entry as well.
const char* const kKernelFormulas[] = {
    "sin(i*pi/(i+j))",
    "sin(i-j)+cos(i*j/7)-tan(i/j)",
    "tan(pi/2*(i-j))",
    "sin(10^19*i)+j",
    "exp(i*j*150)",
    "exp(-i*j*150)",
    "ln(j-i)",
    "ln((j-i)*10^-17)",
    "sqrt(j-i)",
    "(i-j)/(j-2)",
    "(i-j)*10^-17/j",
    "(i-i)*(-1)+(i-j)/(2*j)*0",
    "(10^20*i)*exp(-50*j)",
    "(10^20*i)*(10^20*j)",
    "(10^15*i*j)*(10^5*j)",
    "(i-j)^3+(j/i)^0.5+(i-5)^(j/3)",
    "pow(i-4,j)+root(j-3,i-5)+root(2,j-i)",
    "abs(i-j)+arg(i-j)+sgn(i-j)+frac((i-j)/3)+int((i-j)/3)+floor((i-j)/3)+ceil((i-j)/3)",
    "fact(i-j)+gamma((i-j)/2)",
    "max(i,j)-min(i,j)+mod(i*7,j-3)+gcd(i*6,j*4)",
    "abs(i,j)+arg(i-3,j-5)",
    "log(j-i)+lg(i+1,j)",
    "sec(i/j)+csc(i-j)+cot(i-j)",
    "sinh(i*j*200)+cosh(i/j)+tanh(i-j)",
    "sech(i*j*200)+coth(i-j)+csch(i-j)",
    "arcsin((i-j)/4)+arccos((j-i)/5)+arctan(i-j)+arccot(i/j)",
    "argsinh(i-j)+argcosh(j-i)+argtanh((i-j)/4)+argcoth((i-j)/2)",
    "x*i+y/j-z",
    // A negated number carries -0 as its imaginary part, and + and - pass it on.
    "(-1)^(i+j)*(-2)",
    "(-2)-i*j",
    "w-j+(-3)",
    "arg(w-j,j-3)+arg(j-5,w-i)",
};

TEST(RealFill, MatchesTheEngineForEveryKernel) {
  FormulaEngine e;
  e.Variable('X') = {0.25L, 0};
  e.Variable('Y') = {-3, 0};
  e.Variable('Z') = {1e-3L, 0};
  e.Variable('W') = {1, -0.0L};
  for (const char* text : kKernelFormulas) {
    EXPECT_TRUE(TakesRealPlan(e, 7, 9, text)) << text;
    ExpectSameFill(e, 7, 9, text);
  }
}

// Runs of a row end and start inside a row, and failures fall on either side of a boundary.
TEST(RealFill, RunsAcrossLongRows) {
  FormulaEngine e;
  const char* const formulas[] = {
      "sin(i*pi/(i+j))",
      "1/((i-2)*1000+j-200)",  // fails at (2, 200)
      "1/((i-3)*1000+j-128)",  // at the end of the first run of row 3
      "1/((i-3)*1000+j-129)",  // at the start of the second
      "sqrt(j)*i",             // J alone, once per column
      "ln(300-j)+i",           // fails in the first row, in a node of J alone
      "1/(i-3)+j",             // fails in a node of I alone, in the third row
      "sqrt(i)+sqrt(j)+sqrt(x)",
  };
  for (const char* text : formulas) {
    ASSERT_TRUE(TakesRealPlan(e, 4, 300, text)) << text;
    ExpectSameFill(e, 4, 300, text);
    ExpectSameFill(e, 1, 300, text);  // one row: nothing kept per column
    ExpectSameFill(e, 300, 1, text);
  }
}

// What the plan must not take: values with an imaginary part, RAND, BINOM, JOIN, loops, and
// anything in complex mode. The engine fills them as before.
TEST(RealFill, LeavesTheRestToTheEngine) {
  FormulaEngine e;
  const char* const formulas[] = {
      "sin(i)*rand(1)+j",  // a fresh number per entry, even in a part of I alone
      "rand(i)+rand(j)",   // two draws per entry, in order
      "cis(i/j)*2",        // an imaginary part in real mode
      "binom(i+3,j)",      // asks the poller
      "joinx(i,j|2)",      // one branch's failure counts
      "sum(k*i,k,1,j)",    // loops
      "x*i+j",             // X holds a complex number below
      "i",                 // a leaf root
  };
  e.Variable('X') = {1, 2};
  for (const char* text : formulas) {
    EXPECT_FALSE(TakesRealPlan(e, 5, 6, text)) << text;
    ExpectSameFill(e, 5, 6, text);
  }
  e.SetComplexMode(true);
  for (const char* text : {"sin(j*pi/(i+j))", "j^2+x", "sqrt(j-3)"}) {
    EXPECT_FALSE(TakesRealPlan(e, 5, 6, text)) << text;
    ExpectSameFill(e, 5, 6, text);
  }
}

// A random formula over the letters, small and large numbers, the operators and the
// functions with kernels, nested up to `depth`.
std::string RandomFormula(std::mt19937& gen, int depth) {
  static const char* const kLeaves[] = {"i", "j", "x", "2", "0.5", "(-3)", "10^20", "pi", "0"};
  static const char* const kOperators[] = {"+", "-", "*", "/", "^"};
  static const char* const kFunctions[] = {
      "sin",    "cos",    "tan",    "exp",    "ln",      "sqrt",    "abs",     "sgn",
      "frac",   "int",    "floor",  "ceil",   "fact",    "gamma",   "log",     "sec",
      "csc",    "cot",    "sinh",   "cosh",   "tanh",    "sech",    "coth",    "csch",
      "arcsin", "arccos", "arctan", "arccot", "argsinh", "argcosh", "argtanh", "argcoth"};
  static const char* const kPairs[] = {"max", "min", "pow", "root", "mod", "gcd", "abs", "arg"};
  auto pick = [&](auto& list) { return std::string(list[gen() % std::size(list)]); };
  if (depth == 0 || gen() % 4 == 0) return pick(kLeaves);
  switch (gen() % 3) {
    case 0:
      return "(" + RandomFormula(gen, depth - 1) + pick(kOperators) +
             RandomFormula(gen, depth - 1) + ")";
    case 1:
      return pick(kFunctions) + "(" + RandomFormula(gen, depth - 1) + ")";
    default:
      return pick(kPairs) + "(" + RandomFormula(gen, depth - 1) + "," +
             RandomFormula(gen, depth - 1) + ")";
  }
}

TEST(RealFill, MatchesTheEngineOnRandomFormulas) {
  std::mt19937 gen(test::TestSeed());
  FormulaEngine e;
  e.Variable('X') = {1.5L, 0};
  int taken = 0;
  for (int round = 0; round < 400; ++round) {
    std::string text = RandomFormula(gen, 4);
    if (e.ParseFormula(text) != kOk) continue;
    e.FreeFormulaTree(e.Root());
    taken += TakesRealPlan(e, 6, 7, text.c_str());
    ExpectSameFill(e, 6, 7, text.c_str());
    if (round % 20 == 0) ExpectSameFill(e, 130, 130, text.c_str());  // with memos
  }
  EXPECT_GT(taken, 100);
}

// Fills large enough for the memos of costly functions: where arguments repeat, where a
// remembered argument is followed by a failing one, and where the memo gives up.
TEST(RealFill, RemembersCostlyResultsInLargeFills) {
  FormulaEngine e;
  const char* const formulas[] = {
      "sin(i*pi/(i+j))",       "cos(i-j)*tan(i/j)+sec(i+j)",
      "exp((i-j)/50)+ln(i+j)",
      "ln(j-i+150)",  // fails at (151, 1)
      "sin(i^2/7+j/(i+1))",    "arcsin((i-j)/200)+gamma((i+j)/37)+sinh(i-j)",
  };
  for (const char* text : formulas) {
    ASSERT_TRUE(TakesRealPlan(e, 200, 200, text)) << text;
    ExpectSameFill(e, 200, 200, text);
  }
}

// Formulas the engine fills without reading I: the first row is copied, unless a loop writes
// a variable or RAND draws, so that an entry may depend on those before it.
TEST(RealFill, EngineFillsCopyRowsThatRepeat) {
  FormulaEngine e;
  const char* const real[] = {"cis(j)", "1/(j-3)", "sum(k*j,k,1,3)", "k+sum(k,k,1,j)", "rand(1)+j"};
  for (const char* text : real) ExpectSameFill(e, 5, 6, text);
  e.SetComplexMode(true);
  const char* const complex[] = {"sin(i*pi/(i+j))", "sqrt(i^2+j^2)*cos(i/j)+exp(-(i+j)/100)",
                                 "ln(j-2)",         "k+sum(k,k,1,j)",
                                 "iter(3,x*i+j)",   "rand(1)+j"};
  for (const char* text : complex) ExpectSameFill(e, 5, 6, text);
  FormulaFill fill;
  StopAfter stop(4);
  EXPECT_EQ(FillFormula(e, "100", "2", "sin(j)", &stop, fill), kStopped);
  EXPECT_TRUE(fill.entries.empty());
}

TEST(RealFill, RandStaysFreshPerEntry) {
  FormulaEngine e;
  FormulaFill fill;
  ASSERT_EQ(FillFormula(e, "3", "50", "i+rand(1)", nullptr, fill), kOk);
  int repeats = 0;
  for (size_t k = 1; k < 50; ++k) repeats += fill.entries[k] == fill.entries[0];
  EXPECT_LT(repeats, 3);
}

TEST(RealFill, StopsBetweenRuns) {
  FormulaEngine e;
  FormulaFill fill;
  ASSERT_EQ(FillFormula(e, "2", "2", "i+j", nullptr, fill), kOk);
  StopAfter stop(6);
  EXPECT_EQ(FillFormula(e, "100", "1000", "sin(i*pi/(i+j))", &stop, fill), kStopped);
  EXPECT_TRUE(fill.entries.empty());
  EXPECT_EQ(e.Root(), nullptr);
  // Five runs of 128 entries were evaluated: I and J are at the last of them.
  EXPECT_EQ(e.Variable('I').re, 1);
  EXPECT_EQ(e.Variable('J').re, 640);
}

// A fill reuses the entries of the last one; what a shorter fill leaves must still read 0.
TEST(RealFill, ReusedStorageStartsClean) {
  FormulaEngine e;
  FormulaFill fill;
  ASSERT_EQ(FillFormula(e, "10", "10", "i+j", nullptr, fill), kOk);
  ASSERT_EQ(FillFormula(e, "10", "10", "1/(i-2)", nullptr, fill), kOk);
  ASSERT_EQ(fill.entries.size(), 100u);
  EXPECT_EQ(fill.entries[9].re, -1);
  for (size_t k = 10; k < 100; ++k) EXPECT_EQ(fill.entries[k], CplxZero) << k;
}

}  // namespace
}  // namespace tabulo
