/*
 * Checks the values, failures and side effects of formula evaluation in real and complex mode.
 * Tables of formulas run through RunFormula, which reports the parse status apart from the success
 * of the evaluation. Other tests compare results with std::complex, with identities at random
 * points and with exact 128-bit integers. Variables belong to the engine and outlive a run, so a
 * test sets the letters it depends on before evaluating.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "core/formula/formula_engine.h"
#include "formula_support.h"
#include "support/seed.h"

namespace tabulo {
namespace {

using test::RunFormula;
using C = std::complex<long double>;

constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr double kFail = NAN;  // marks a case that must fail

// A case that must fail gives kFail as re; im is then ignored.
struct Case {
  const char* text;
  double re;
  double im = 0;
};

// The tolerance is absolute for results up to size 1 and relative above: with tol 1e-13, an
// expected 5050 may be off by about 5e-10. A failed assertion ends the whole table, since the
// later cases are in the same loop.
void ExpectCases(FormulaEngine& e, const Case* begin, const Case* end, double tol) {
  for (const Case* c = begin; c != end; ++c) {
    auto r = RunFormula(e, c->text);
    ASSERT_EQ(r.status, kOk) << c->text;
    // A formula that must fail still has to parse. The marker needs isnan because NaN compares
    // unequal even to itself.
    if (std::isnan(c->re)) {
      EXPECT_FALSE(r.ok) << c->text;
      continue;
    }
    ASSERT_TRUE(r.ok) << c->text;
    double scale = std::max(1.0, std::fabs(c->re) + std::fabs(c->im));
    EXPECT_NEAR(double(r.value.re), c->re, tol * scale) << c->text;
    EXPECT_NEAR(double(r.value.im), c->im, tol * scale) << c->text;
  }
}

TEST(EvaluateReal, EdgeCasesAndDomains) {
  // Several argument orders and conventions are fixed here. The degree or exponent comes first:
  // root(3,-8) is -2 and pow(2,3) is 9. A negative base takes a whole power but not 1/3. mod gives
  // 2 for -7 with either sign of the divisor 3. gcd drops small fractions, so 4.4 counts as 4. abs
  // of several arguments is the root of their squares' sum: 9 + 16 + 144 = 169 gives 13. A sum
  // whose lower limit exceeds the upper one fails instead of giving 0.
  const Case cases[] = {
      {"ln(0)", kFail},
      {"ln(-1)", kFail},
      {"sqrt(-1)", kFail},
      {"1/0", kFail},
      {"1/(x-x)", kFail},
      {"arcsin(2)", kFail},
      {"arccos(-1.5)", kFail},
      {"(-8)^(1/3)", kFail},
      {"(-8)^3", -512},
      {"root(3,-8)", -2},
      {"root(2,-4)", kFail},
      {"root(0,4)", kFail},
      {"root(-2,4)", 0.5},
      {"root(-2,0)", kFail},
      {"root(2,0)", 0},
      {"2^0.5", std::sqrt(2.0)},
      {"sgn(0)", 1},
      {"sgn(-2)", -1},
      {"fact(5)", 120},
      {"fact(-1)", kFail},
      {"fact(0.5)", 0.886226925452758014},
      {"fact(40000)", kFail},
      {"gamma(0.5)", std::sqrt(double(kPiL))},
      {"gamma(-0.5)", -2 * std::sqrt(double(kPiL))},
      {"gamma(-2.0005)", kFail},
      {"gamma(0)", kFail},
      {"gamma(900)", kFail},
      {"gamma(10)", 362880},
      {"binom(5,2)", 10},
      {"binom(0.5,2)", -0.125},
      {"binom(5,2.5)", kFail},
      {"binom(5,0)", 1},
      {"binom(5,-3)", 1},
      {"mod(-7,3)", 2},
      {"mod(-7,-3)", 2},
      {"mod(7.5,2)", 1.5},
      {"mod(1,0)", kFail},
      {"gcd(12,18)", 6},
      {"gcd(0.4,7)", 0},
      {"gcd(4.4,6)", 2},
      {"gcd(-12,18,27)", 3},
      {"gcd(30000000000,1)", kFail},
      {"pow(2,3)", 9},
      {"pow(-1,2)", 0.5},
      {"pow(0,5)", 1},
      {"pow(-1,0)", kFail},
      {"pow(2.5,2)", kFail},
      {"sum(k,k,1,100)", 5050},
      {"sum(k,k,3,1)", kFail},
      {"sum(k,k,1.5,3)", kFail},
      {"sum(k,k,3,3)", 3},
      {"prod(k,k,1,5)", 120},
      {"sum(1/(k-2),k,1,3)", kFail},
      {"max(-1,-5)", -1},
      {"min(2,-5,7)", -5},
      {"abs(3,4,12)", 13},
      {"arg(1,1)", double(kPiL / 4)},
      {"arg(-1,0)", double(kPiL)},
      {"frac(-2.75)", -0.75},
      {"int(-2.75)", -2},
      {"floor(-2.75)", -3},
      {"ceil(-2.75)", -2},
      {"chi(5)", 0},
      {"chi(ln(0))", kFail},
      {"exp(6000)", kFail},
      {"exp(-6000)", 0},
      {"sinh(5000)", kFail},
      {"tanh(6000)", 1},
      {"tanh(-6000)", -1},
      {"tan(pi/2)", kFail},
      {"sin(6000000000000000000)", kFail},
      {"sin(4000000000000000000)", double(std::sin(4e18L))},
      {"argtanh(1)", kFail},
      {"argcoth(1)", kFail},
      {"argcosh(0.5)", kFail},
      {"argcoth(2)", 0.549306144334054846},
      {"argcosh(2)", 1.316957896924816709},
      {"argsinh(-2)", -1.443635475178810342},
      {"argtanh(0.5)", 0.549306144334054846},
      {"arccot(1)", double(kPiL / 4)},
      {"pinf*2", double(2 * 1739274941520501047.39468L)},  // real products pass the range once
      {"(pinf*2)*(pinf*2)", kFail},
      {"pinf/0.5", kFail},
      {"log(1000)", 3},
      {"cis(0)", 1},
  };
  FormulaEngine e;
  ExpectCases(e, std::begin(cases), std::end(cases), 1e-13);
}

TEST(EvaluateComplex, EdgeCases) {
  // Some formulas of the real table change their answer here: sqrt(-1) succeeds, sgn(0) fails,
  // argcosh(2) has the opposite sign, and (-8)^(1/3) gives the principal root 1 + i sqrt(3)
  // instead of failing. The letter i is the imaginary unit, so prod(i,k,1,4) is i^4 = 1.
  const Case cases[] = {
      {"sqrt(-1)", 0, 1},
      {"ln(-1)", 0, double(kPiL)},
      {"ln(0)", kFail},
      {"(-8)^(1/3)", 1, std::sqrt(3.0)},
      {"exp(6000)", kFail},
      {"exp(-6000)", 0},
      {"sgn(0)", kFail},
      {"sgn(3+4i)", 0.6, 0.8},
      {"argcoth(2)", 0.549306144334054846},
      {"argcosh(2)", -1.316957896924816709},
      {"arcsin(2)", double(kPiL / 2), -1.316957896924816709},
      {"abs(3+4i)", 5},
      {"arg(i)", double(kPiL / 2)},
      {"arg(0)", double(kPiL / 2)},
      {"re(2-3i)", 2},
      {"im(2-3i)", -3},
      {"conj(2-3i)", 2, 3},
      {"cis(pi)", -1},
      {"cis(i)", std::exp(-1.0)},
      {"root(2,-4)", 0, 2},
      {"root(3,0)", 0},
      {"root(-1,0)", kFail},
      {"i^2", -1},
      {"pow(2,1+i)", 0, 2},
      {"(1+i)/(1-i)", 0, 1},
      {"1/(i-i)", kFail},
      {"prod(i,k,1,4)", 1},
  };
  FormulaEngine e;
  e.SetComplexMode(true);
  ExpectCases(e, std::begin(cases), std::end(cases), 1e-13);
}

// 0^b is e^(-5000 b) in real mode: tiny, but not 0.
TEST(EvaluateReal, ZeroToAFractionalPower) {
  FormulaEngine e;
  auto r = RunFormula(e, "0^0.5");
  ASSERT_TRUE(r.ok);
  EXPECT_GT(r.value.re, 0);
  // The check goes through the logarithm, taken in extended precision, because e^-2500 would
  // become 0 and e^2500 infinity as a double.
  EXPECT_NEAR(double(std::log(r.value.re)), -2500, 1e-9);
  r = RunFormula(e, "0^-0.5");
  ASSERT_TRUE(r.ok);
  EXPECT_NEAR(double(std::log(r.value.re)), 2500, 1e-9);
}

TEST(EvaluateReal, IterAppliesAndRestoresX) {
  FormulaEngine e;
  e.Variable('X') = {8, 0};
  // X runs through 8, 4, 2, 1; the last value is the result, and the 8 is put back.
  auto r = RunFormula(e, "iter(3,x/2)");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.value.re, 1);
  EXPECT_EQ(e.Variable('X').re, 8);
  // A failing application leaves X at the value it was given.
  e.Variable('X') = {3, 0};
  // The first pass gives ln(2), about 0.693. The second would need the logarithm of -0.307 and
  // fails, so X is left at ln(2) and not restored to 3.
  r = RunFormula(e, "iter(3,ln(x-1))");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(e.Variable('X').re, std::log(2.0L));
}

TEST(EvaluateReal, SumIndexKeepsItsLastValue) {
  FormulaEngine e;
  ASSERT_TRUE(RunFormula(e, "sum(e,e,1,4)").ok);
  // The index stops at the upper limit and is not stepped past it to 5.
  EXPECT_EQ(e.Variable('E').re, 4);  // E stays overwritten
}

// The letter after "join" names the variable to test. Each breakpoint belongs to the branch on its
// right: joinx(1|0,2) gives 1 at -0.5 and 2 at 0. Without a breakpoint the split is at 0. A branch
// that is not chosen may be invalid, as ln(0) is at X = 1.
TEST(EvaluateReal, JoinChoosesByTheBreakpoint) {
  FormulaEngine e;
  struct JoinCase {
    const char* text;
    char letter;
    long double at, expected;
  } cases[] = {
      {"joinx(1|0,2)", 'X', -0.5, 1},    {"joinx(1|0,2)", 'X', 0, 2},
      {"joinx(1|0,2|1,3)", 'X', 0.5, 2}, {"joinx(1|0,2|1,3)", 'X', 1, 3},
      {"joinx(1|0,2|1,3)", 'X', -1, 1},  {"joint(t|0,0)", 'T', -2, -2},
      {"joinr(1|0,2)", 'R', 5, 2},       {"joinu(1|0,2)", 'U', -5, 1},
      {"joinx(ln(0)|0,2)", 'X', 1, 2},   {"joinx(1,2)", 'X', -1, 1},
      {"joinx(1,2)", 'X', 0, 2},
  };
  for (const JoinCase& c : cases) {
    e.Variable(c.letter) = {c.at, 0};
    auto r = RunFormula(e, c.text);
    ASSERT_TRUE(r.ok) << c.text << " at " << double(c.at);
    EXPECT_EQ(r.value.re, c.expected) << c.text << " at " << double(c.at);
  }
  e.Variable('X') = {-1, 0};
  EXPECT_FALSE(RunFormula(e, "joinx(ln(0)|0,2)").ok);  // the chosen branch fails
  EXPECT_FALSE(RunFormula(e, "joinx(1|ln(0),2)").ok);  // a failing breakpoint
}

TEST(EvaluateComplex, XAndYReadThePartsOfZ) {
  FormulaEngine e;
  e.SetComplexMode(true);
  e.Variable('Z') = {3, -4};
  e.Variable('X') = {100, 0};
  auto r = RunFormula(e, "x+10y");
  // x and y are 3 and -4 from Z, so the result is 3 - 40 = -37. The 100 in the slot of X is passed
  // over here and read again once real mode is back.
  EXPECT_EQ(r.value.re, -37);
  EXPECT_EQ(r.value.im, 0);
  e.SetComplexMode(false);
  EXPECT_EQ(RunFormula(e, "x").value.re, 100);
}

// ITER writes the slot of X, which the letter X does not read in complex mode.
TEST(EvaluateComplex, IterWritesTheSlotOfX) {
  FormulaEngine e;
  e.SetComplexMode(true);
  e.Variable('Z') = {8, 0};
  e.Variable('X') = {1, 0};
  auto r = RunFormula(e, "iter(3,x/2)");
  ASSERT_TRUE(r.ok);
  // Each pass reads x as the real part of Z, so each gives 8 / 2 = 4; the halving does not build
  // up as it does in real mode.
  EXPECT_EQ(r.value.re, 4);
  EXPECT_EQ(e.Variable('X').re, 1);
}

// The tree is parsed once and evaluated 1000 times, so the draw has to happen during evaluation.
// The bound 2 allows either sign and excludes both ends.
TEST(EvaluateReal, RandomDrawsAnewInsideTheBound) {
  FormulaEngine e;
  ASSERT_EQ(e.ParseFormula("rand(2)"), kOk);
  long double first = 0;
  bool varied = false;
  for (int k = 0; k < 1000; ++k) {
    ASSERT_TRUE(e.EvaluateNode(e.Root()));
    long double v = e.Root()->value.re;
    ASSERT_GT(v, -2);
    ASSERT_LT(v, 2);
    if (k == 0) first = v;
    varied = varied || v != first;
  }
  EXPECT_TRUE(varied);
  e.FreeFormulaTree(e.Root());
}

// Real mode divides by the real part alone; a divisor that is purely imaginary escapes the
// range tests and must still come back.
TEST(EvaluateReal, EscapingValuesComeBack) {
  FormulaEngine e;
  // The divisor has a real part of 0 and an imaginary part of about 1, so real mode sees a
  // division by zero.
  EXPECT_FALSE(RunFormula(e, "1/(cis(pi/2)-cos(pi/2))").ok);
  // Just the status is checked from here on: whether the evaluation succeeds, and with what value,
  // is left open.
  auto r = RunFormula(e, "0/(cis(pi/2)-cos(pi/2))");
  EXPECT_EQ(r.status, kOk);
  r = RunFormula(e, "sqrt(pinf*pinf*pinf*pinf)");
  EXPECT_EQ(r.status, kOk);
}

TEST(EvaluateComplex, EnteringComplexModeSetsI) {
  FormulaEngine e;
  e.Variable('I') = {5, 0};
  e.SetComplexMode(true);
  EXPECT_EQ(e.Variable('I'), CplxI);
  e.Variable('I') = {5, 0};
  e.SetComplexMode(false);
  EXPECT_EQ(e.Variable('I').re, 5);
}

// The complex functions against the standard library's, away from the branch cuts.
TEST(EvaluateComplex, FunctionsMatchStandardComplex) {
  // A reference takes one argument, so a^b has a null pointer here and the loop calls std::pow
  // with both numbers instead.
  struct Fn {
    const char* text;
    C (*reference)(C);
  } fns[] = {
      {"sin(a)", [](C z) { return std::sin(z); }},
      {"cos(a)", [](C z) { return std::cos(z); }},
      {"tan(a)", [](C z) { return std::tan(z); }},
      {"sec(a)", [](C z) { return C(1) / std::cos(z); }},
      {"csc(a)", [](C z) { return C(1) / std::sin(z); }},
      {"cot(a)", [](C z) { return C(1) / std::tan(z); }},
      {"sinh(a)", [](C z) { return std::sinh(z); }},
      {"cosh(a)", [](C z) { return std::cosh(z); }},
      {"tanh(a)", [](C z) { return std::tanh(z); }},
      {"sech(a)", [](C z) { return C(1) / std::cosh(z); }},
      {"csch(a)", [](C z) { return C(1) / std::sinh(z); }},
      {"coth(a)", [](C z) { return C(1) / std::tanh(z); }},
      {"arcsin(a)", [](C z) { return std::asin(z); }},
      // -i ln(z + sqrt(z^2 - 1)): not the principal branch of std::acos
      {"arccos(a)", [](C z) { return C(0, -1) * std::log(z + std::sqrt(z * z - C(1))); }},
      {"arctan(a)", [](C z) { return std::atan(z); }},
      {"argsinh(a)", [](C z) { return std::asinh(z); }},
      {"argtanh(a)", [](C z) { return std::atanh(z); }},
      {"exp(a)", [](C z) { return std::exp(z); }},
      {"ln(a)", [](C z) { return std::log(z); }},
      {"log(a)", [](C z) { return std::log10(z); }},
      {"sqrt(a)", [](C z) { return std::sqrt(z); }},
      {"a^b", nullptr},
      {"cis(a)", [](C z) { return std::exp(C(0, 1) * z); }},
      {"conj(a)", [](C z) { return std::conj(z); }},
  };
  std::mt19937 gen(test::TestSeed());
  std::uniform_real_distribution<double> part(0.1, 2);
  std::bernoulli_distribution flip;
  FormulaEngine e;
  e.SetComplexMode(true);
  for (int trial = 0; trial < 40; ++trial) {
    // Both parts of a are at least 0.1 in size with a random sign. That covers all four quadrants
    // yet keeps a off the axes, where the branch cuts lie and where a rounding error could flip
    // the sign of a result.
    C a(part(gen) * (flip(gen) ? 1 : -1), part(gen) * (flip(gen) ? 1 : -1));
    C b(part(gen), part(gen) - 1);
    e.Variable('A') = {a.real(), a.imag()};
    e.Variable('B') = {b.real(), b.imag()};
    for (const Fn& f : fns) {
      C expected = f.reference ? f.reference(a) : std::pow(a, b);
      auto r = RunFormula(e, f.text);
      ASSERT_TRUE(r.ok) << f.text << " at " << double(a.real()) << "," << double(a.imag());
      double tol = 1e-12 * std::max(1.0L, std::abs(expected));
      EXPECT_NEAR(double(r.value.re), double(expected.real()), tol) << f.text << " at " << a;
      EXPECT_NEAR(double(r.value.im), double(expected.imag()), tol) << f.text << " at " << a;
    }
  }
}

// Identities at random points: gamma's recurrence in real mode, and in complex mode the
// Pythagorean identity and exp as the inverse of ln.
TEST(EvaluateIdentities, HoldAtRandomPoints) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_real_distribution<double> wide(-6, 6), part(-3, 3);
  FormulaEngine real, complex;
  complex.SetComplexMode(true);
  for (int trial = 0; trial < 200; ++trial) {
    long double x = wide(gen);
    // Gamma has poles at 0 and the negative whole numbers, and close to them a small rounding
    // error in the argument grows large. The bound x < 0.5 keeps points near 1, 2 and so on. A
    // skipped trial also skips its complex half.
    if (std::fabs(x - std::round(x)) < 0.01 && x < 0.5) continue;  // near a pole
    real.Variable('A') = {x, 0};
    auto lhs = RunFormula(real, "gamma(a+1)");
    auto rhs = RunFormula(real, "a*gamma(a)");
    ASSERT_TRUE(lhs.ok && rhs.ok) << double(x);
    // Comparing the ratio with 1 makes the tolerance relative, as gamma(a+1) varies widely and
    // reaches about 720 near a = 6.
    EXPECT_NEAR(double(lhs.value.re / rhs.value.re), 1, 1e-12) << double(x);
    EXPECT_NEAR(double(RunFormula(real, "fact(a)").value.re / lhs.value.re), 1, 1e-15);

    complex.Variable('A') = {part(gen), part(gen)};
    auto one = RunFormula(complex, "sin(a)^2+cos(a)^2");
    ASSERT_TRUE(one.ok);
    // With an imaginary part near 3 the two squares are about 100 in size and cancel to 1, so
    // their rounding errors weigh more than in a single result.
    EXPECT_NEAR(double(one.value.re), 1, 1e-14);
    EXPECT_NEAR(double(one.value.im), 0, 1e-14);
    auto back = RunFormula(complex, "exp(ln(a))-a");
    ASSERT_TRUE(back.ok);
    EXPECT_NEAR(double(std::fabs(back.value.re) + std::fabs(back.value.im)), 0, 1e-15);
  }
}

// Units in the last place of an extended real between a result and its reference.
long double Ulps(long double got, long double expected) {
  // The significand has 64 bits, so the last place of a number with binary exponent e is worth
  // 2^(e - 63); for 1.77 that is 2^-63. The expected value must not be 0, which has no such
  // exponent.
  return std::fabs(got - expected) / std::ldexp(1.0L, std::ilogb(expected) - 63);
}

// Published values of the gamma function, to a few units in the last place of an extended real
// (the reference literals are rounded once themselves, and 1/3 and 0.1 are rounded arguments).
TEST(EvaluateIdentities, GammaAgainstPublishedValues) {
  struct Case {
    const char* text;
    long double expected;
  } cases[] = {
      {"gamma(0.5)", 1.772453850905516027298167483341145182798L},  // sqrt(pi)
      {"gamma(1/3)", 2.678938534707747633655692940974677644129L},
      {"gamma(0.1)", 9.513507698668731836292487177265402192551L},
      {"gamma(1/4)", 3.625609908221908311930685155867672002995L},
      {"gamma(-0.5)", -3.544907701811032054596334966682290365595L},  // -2 sqrt(pi)
      {"gamma(-1.5)", 2.363271801207354703064223311121526910397L},
      {"gamma(100.5)", 9.320963104082716608349109809141910437906e156L},
      {"fact(0.5)", 0.8862269254527580136490837416705725913990L},    // sqrt(pi)/2
      {"gamma(0.5)^2", 3.141592653589793238462643383279502884197L},  // pi
  };
  FormulaEngine e;
  for (const Case& c : cases) {
    auto r = RunFormula(e, c.text);
    ASSERT_TRUE(r.ok) << c.text;
    EXPECT_LE(Ulps(r.value.re, c.expected), 4) << c.text;
  }
}

// n! for whole n is the exact product while it is representable (up to 25!, whose odd part
// fits the 64-bit significand) and the correctly rounded one beyond: the reference is the
// 128-bit integer product, converted once.
TEST(EvaluateIdentities, FactorialsOfWholeNumbersAreExactOrCorrectlyRounded) {
  FormulaEngine e;
  unsigned __int128 f = 1;
  for (int n = 0; n <= 33; ++n) {
    // The guard keeps f at 1 for n = 0; multiplying by 0 would make every later factorial 0. The
    // largest product, 33!, is about 8.7e36 and fits below 2^128, about 3.4e38.
    if (n > 1) f *= unsigned(n);
    auto r = RunFormula(e, "fact(" + std::to_string(n) + ")");
    ASSERT_TRUE(r.ok) << n;
    EXPECT_EQ(r.value.re, static_cast<long double>(f)) << n;
    // gamma(n+1) must equal n! to the last bit, not just closely.
    EXPECT_EQ(RunFormula(e, "gamma(" + std::to_string(n + 1) + ")").value.re, r.value.re) << n;
  }
  EXPECT_EQ(RunFormula(e, "fact(20)").value.re, 2432902008176640000.0L);
  EXPECT_EQ(RunFormula(e, "fact(25)").value.re, 15511210043330985984000000.0L);
  // 50! is too large for the 128-bit product, so a literal serves as the reference.
  EXPECT_EQ(RunFormula(e, "fact(50)").value.re,
            30414093201713378043612608166064768844377641568960512000000000000.0L);
  // The domain stays: poles and the range of the exponent fail.
  for (const char* text :
       {"fact(-1)", "gamma(-3)", "gamma(-2.0005)", "gamma(900)", "gamma(-900.5)"})
    EXPECT_FALSE(RunFormula(e, text).ok) << text;
}

// Binomial coefficients of whole arguments against Pascal's triangle in 128-bit integers:
// exact while representable, correctly rounded beyond; for negative tops the sign rule
// binom(-n, k) = (-1)^k binom(n + k - 1, k). For the top 1/2 the closed form
// (-1)^(k-1) binom(2k, k) / (4^k (2k - 1)).
TEST(EvaluateIdentities, BinomialsAgainstExactValues) {
  FormulaEngine e;
  constexpr int kTop = 125;
  std::vector<std::vector<unsigned __int128>> pascal(kTop + 1);
  for (int n = 0; n <= kTop; ++n) {
    // Each row starts as all ones, and the inner loop fills only the places between its two ends.
    // The largest entry of row 125 is about 3e36, so no addition overflows.
    pascal[size_t(n)].assign(size_t(n) + 1, 1);
    for (int k = 1; k < n; ++k)
      pascal[size_t(n)][size_t(k)] =
          pascal[size_t(n) - 1][size_t(k) - 1] + pascal[size_t(n) - 1][size_t(k)];
  }
  // The top is passed as text so that "-7" and "0.5" go through the parser as written.
  auto binom = [&e](const std::string& x, int k) {
    auto r = RunFormula(e, "binom(" + x + "," + std::to_string(k) + ")");
    EXPECT_TRUE(r.ok) << x << " " << k;
    return r.value.re;
  };
  for (int n = 0; n <= kTop; n += 5) {
    for (int k = 0; k <= n; ++k) {
      long double expected = static_cast<long double>(pascal[size_t(n)][size_t(k)]);
      // The loop must go on after a value that is too large, because a row falls again past its
      // middle: row 125 ends with 125 and 1.
      if (expected > 1.7e18L) continue;  // beyond ExpArgLimit the function fails
      EXPECT_EQ(binom(std::to_string(n), k), expected) << n << " " << k;
    }
    // With k above a whole n the product contains the factor 0, so the result is exactly 0.
    EXPECT_EQ(binom(std::to_string(n), n + 3), 0) << n;
  }
  for (int n = 1; n <= 40; n += 3) {
    // k is even throughout, so the sign (-1)^k is 1 and the expected value needs none. For n = 4
    // and k = 2, binom(-4,2) is binom(5,2) = 10.
    for (int k = 0; n + k - 1 <= kTop; k += 2) {
      long double expected = static_cast<long double>(pascal[size_t(n + k - 1)][size_t(k)]);
      // Here n is fixed and the values do not fall as k grows, so the loop can end at the first
      // one that is too large.
      if (expected > 1.7e18L) break;
      EXPECT_EQ(binom("-" + std::to_string(n), k), expected) << -n << " " << k;
    }
  }
  for (int k = 1; k <= 30; ++k) {
    long double central = static_cast<long double>(pascal[size_t(2 * k)][size_t(k)]);
    // For k = 2 this is -6 / 16 / 3 = -0.125, the value in the table of real cases. Dividing by a
    // power of two is exact, so the division by 2k - 1 brings the only rounding.
    long double expected = (k % 2 ? 1 : -1) * central / std::ldexp(1.0L, 2 * k) / (2 * k - 1);
    EXPECT_LE(Ulps(binom("0.5", k), expected), 3) << k;
  }
  // A long product of small factors keeps its digits instead of underflowing to 0: the ratio
  // of two neighbours is (1/2 - k) / (k + 1), and the size that of k^(-3/2) / (2 sqrt(pi)).
  long double b = binom("0.5", 100000), next = binom("0.5", 100001);
  EXPECT_LE(Ulps(next / b, (0.5L - 100000) / 100001), 4);
  // b is negative because k = 100000 is even, hence the minus sign. The size formula is an
  // approximation whose relative error shrinks like 1/k, so the tolerance is far wider than in the
  // ratio test.
  EXPECT_NEAR(double(-b * std::pow(100000.0L, 1.5L) * 2 * std::sqrt(kPiL)), 1, 1e-5);
}

}  // namespace
}  // namespace tabulo
