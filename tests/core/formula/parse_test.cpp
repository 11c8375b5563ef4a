/*
 * Checks the stages that turn formula text into a tree, both through ParseFormula and one at a
 * time: keyword replacement, the rewriting of sums, the keyword table and the character classes.
 * The stage tests compare exact bytes, since function names become single codes from 128 up. The
 * parse tests look at the status, or evaluate the tree once and infer from the value how the text
 * was grouped. Cases of a test share an engine, so each tree is released before the next parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/formula/formula_engine.h"
#include "core/formula/formula_text.h"
#include "formula_support.h"

namespace tabulo {
namespace {

using test::RunFormula;

TEST(ParseFormula, StatusOfEachFault) {
  // Bracket kinds are interchangeable, so [x+1} passes, but )x( fails although its counts match. A
  // missing operand gives kInconsistent, a stray character or comma kNotUnderstood, and a surplus
  // argument of POW or ITER kCannotCompute. ITER wants its count as a positive number rather than
  // an expression: --3 passes, while 1+1, x and 0 are out of range.
  struct Case {
    const char* text;
    Status status;
  } cases[] = {
      {"", kNothingToDo},
      {"   ", kNothingToDo},
      {"(x+1", kMatrixNotFound},
      {"x+1)", kMatrixNotFound},
      {")x(", kMatrixNotFound},
      {"[x+1}", kOk},
      {"x\xb5", kNotUnderstood},  // the micro sign is the code of JOINT
      {"x#1", kNotUnderstood},
      {"x=1", kNotUnderstood},
      {"!3", kNotUnderstood},
      {"3!", kOk},
      {"sin(x)!", kInconsistent},
      {"x!!", kInconsistent},
      {"1,2", kNotUnderstood},
      {"(1,2)", kNotUnderstood},
      {"sin(1,2)", kNotUnderstood},
      {"pow(2,3)", kOk},
      {"pow(2,3,4)", kCannotCompute},
      {"iter(1,2,3)", kCannotCompute},
      {"pow(2)", kInconsistent},
      {"max(1,5,3)", kOk},
      {"x+", kInconsistent},
      {"*x", kInconsistent},
      {"x*/y", kInconsistent},
      {"()", kInconsistent},
      {"sin*x", kInconsistent},
      {"sum(k,k,1,10)", kOk},
      {"sum(k,kk,1,10)", kNotUnderstood},
      {"sum(k,1,1,10)", kOutOfRange},
      {"sum(k,@,1,10)", kOutOfRange},
      {"sum(k,k,1)", kNotUnderstood},
      {"sum(k)", kNotUnderstood},
      {"sum+1", kNotUnderstood},
      {"sum(sum(j,j,1,k),k,1,3)", kNotUnderstood},
      {"prod(prod(j,j,1,k),k,1,3)", kNotUnderstood},
      {"prod(sum(j,j,1,k),k,1,3)", kOk},
      {"sum(prod(j,j,1,k),k,1,3)", kOk},
      {"iter(3,x/2)", kOk},
      {"iter(-2,x)", kOutOfRange},
      {"iter(0,x)", kOutOfRange},
      {"iter(1+1,x)", kOutOfRange},
      {"iter(x,x)", kOutOfRange},
      {"iter(--3,x)", kOk},
      {"arg(1,1)", kOk},
      {"1E5", kOk},
  };
  FormulaEngine e;
  for (const Case& c : cases) {
    EXPECT_EQ(e.ParseFormula(c.text), c.status) << c.text;
    if (c.status != kOk) {
      EXPECT_EQ(e.Root(), nullptr) << c.text;
    }
    // Runs after a failed parse as well, when Root() is null.
    e.FreeFormulaTree(e.Root());
  }
}

// The keyword stage on its own: which words are keywords and how the rest is split.
TEST(ReplaceKeywords, SplitsWordsIntoProductsAndKeywords) {
  // A keyword is recognised at the end of a run of letters, and the letters before it become
  // factors: XSIN gives X times the code of SIN, while SINX falls apart into four letters. ABS
  // gets its two-argument code \xbe when a comma stands at its own bracket level, so the comma
  // inside ABS(MAX(X,Y)) does not count.
  struct Case {
    const char* text;
    // RE, and ARG with one argument, are keywords only when this is set; otherwise their letters
    // are multiplied. ARG with two arguments has a code in real mode too.
    bool complex;
    std::string expected;
  } cases[] = {
      {"SINX", false, "S*I*N*X"},
      {"XSIN(Y)", false, "X*\x8e(Y)"},
      {"PIX", false, "P*I*X"},
      {"PI", false, "\xe3"},
      {"XY", false, "X*Y"},
      {"SQRT(X)", false, "\xfb(X)"},
      {"ABS(X)", false, "\x8b(X)"},
      {"ABS(X,Y)", false, "\xbe(X,Y)"},
      {"ABS((X),Y)", false, "\xbe((X),Y)"},
      {"ABS(,Y)", false, "\x8b(,Y)"},
      {"ABS,X,Y", false, "\xbe,X,Y"},  // the byte after the name is skipped, whatever it is
      {"ABS(MAX(X,Y))", false, "\x8b(\x99(X,Y))"},
      {"LOG(2,8)", false, "\xd7(2,8)"},
      {"LG(2,8)", false, "\xd7(2,8)"},
      {"ARG(1,1)", false, "\xbf(1,1)"},
      {"ARG(1)", false, "A*R*G(1)"},
      {"ARG(1)", true, "\x93(1)"},
      {"RE(Z)", false, "R*E(Z)"},
      {"RE(Z)", true, "\xab(Z)"},
      {"CONJ(Z)", true, "\xad(Z)"},
      {"SINH(X)", false, "\x86(X)"},
      {"ARCCOTH(X)", false, "A*R*C*\x9c(X)"},
  };
  FmlaKeywordTable keywords = BuildKeywordTable();
  FmlaClasses classes = BuildFmlaClasses();
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceKeywords(c.text, keywords, classes, c.complex), c.expected) << c.text;
  }
}

TEST(RewriteSums, RewritesIntoInfixGroups) {
  std::string s = "\xa1(K*2,K,1,N)+1";
  ASSERT_EQ(RewriteSums(s, kwSum), kOk);
  // Body and index are joined by \xdc and the bounds by \xdd, with \xa1 between the two groups, so
  // that four arguments become nested binary operators.
  EXPECT_EQ(s, "((K*2\xdcK)\xa1(1\xddN))+1");
  std::string nested = "\xa1(\xa1(J,J,1,K),K,1,3)";
  ASSERT_EQ(RewriteSums(nested, kwSum), kOk);
  // The inner sum keeps its commas, in line with the kNotUnderstood status of a sum directly
  // inside a sum. The final 3 is written \x33 because a hex escape swallows every hex digit after
  // it, so \xdd3 would be one oversized character.
  EXPECT_EQ(nested, "((\xa1(J,J,1,K)\xdcK)\xa1(1\xdd\x33))");
}

TEST(KeywordTable, HoldsSixtyFiveNames) {
  FmlaKeywordTable t = BuildKeywordTable();
  EXPECT_EQ(t.used, 65);
  struct Case {
    const char* word;
    FmlaCode code;
  } cases[] = {{"ATN", 128},  {"POWER", 158}, {"RANDOM", 163},  {"NINF", 175}, {"JOINU", 183},
               {"CEIL", 196}, {"GCD", 209},   {"ARGCOTH", 213}, {"LG", 215},   {"PHI", 232},
               {"SQR", 251},  {"DEG", 255},   {"X", 0},         {"!", 0},      {"ARCTANGENT", 0}};
  for (const Case& c : cases) EXPECT_EQ(LookupKeyword(t, c.word, false), c.code) << c.word;
  // 0 means the word is no keyword; IM is one only in complex mode.
  EXPECT_EQ(LookupKeyword(t, "IM", false), 0);
  EXPECT_EQ(LookupKeyword(t, "IM", true), 172);
}

TEST(CharClasses, MembersAsListed) {
  FmlaClasses k = BuildFmlaClasses();
  EXPECT_TRUE(k.unaryFuncs[146]);
  EXPECT_FALSE(k.unaryFuncs[161]);
  EXPECT_FALSE(k.unaryFuncs[152]);
  EXPECT_TRUE(k.unaryFuncs[200]);
  EXPECT_TRUE(k.chainFuncs[193]);
  // 215 is what LOG and LG with two arguments turn into, so function codes can be infix operators
  // as well.
  EXPECT_TRUE(k.infixOps[215]);
  EXPECT_TRUE(k.infixOps['|']);
  EXPECT_TRUE(k.operandLeft[opEdge]);
  EXPECT_FALSE(k.operandLeft[')']);
  EXPECT_TRUE(k.operandStart['@']);
  EXPECT_FALSE(k.formulaChars['#']);
  EXPECT_FALSE(k.formulaChars[' ']);
  EXPECT_TRUE(k.formulaChars[128]);
}

// Values with X = 3, Y = 2 show how a text was read.
TEST(ParseFormula, ReadingOfTexts) {
  // The values tell groupings apart: 2^3^2 is 2^9 = 512 and not 8^2 = 64, and 12/x/2 is 4/2 = 2
  // and not 12/1.5 = 8. POW and ROOT take the exponent or degree first, so pow(2,3) is 3^2 = 9,
  // and two-argument LOG takes the base first.
  struct Case {
    const char* text;
    long double expected;
  } cases[] = {
      {"2x", 6},
      {"x y", 6},
      {"2(x+1)", 8},
      {"(x)(y)", 6},
      {"x2", 6},
      {"2sin(0)+1", 1},
      {"-2^2", -4},
      {"2^-1", 0.5},
      {"2^3^2", 512},
      {"-x^2", -9},
      {"x-y-1", 0},
      {"12/x/2", 2},
      {"2+3*4^2", 50},
      {"((5))", 5},
      {"(5)", 5},
      {"[x+1}", 4},
      {"3!+1", 7},
      {"(x+1)!", 24},
      {"1.2.3", 1.2L},
      {"1E5", 2.718281828459045235L * 5},
      {"max(1,5,3)", 5},
      {"min(4,x,y)", 2},
      {"log(8)", 0.903089986991943586L},
      {"log(2,8)", 3},
      {"lg(2,8)", 3},
      {"pow(2,3)", 9},
      {"root(3,8)", 2},
      {"X\xfd", 9},
      {"sum(k,k,1,10)", 55},
      {"sum(k*y,k,1,3)", 12},
      {"prod(sum(j,j,1,k),k,1,3)", 18},
      {"sum(prod(j,j,1,k),k,1,3)", 9},
      {"2max(3)", 3},
      {"abs(3,4)", 5},
      {"abs(-3)", 3},
      {"--x", 3},
      {"x - -y", 5},
      {"SIN(PI/2)", 1},
      {"deg*180", 3.141592653589793116L},
  };
  FormulaEngine e;
  e.Variable('X') = {3, 0};
  e.Variable('Y') = {2, 0};
  for (const Case& c : cases) {
    auto r = RunFormula(e, c.text);
    ASSERT_EQ(r.status, kOk) << c.text;
    EXPECT_TRUE(r.ok) << c.text;
    EXPECT_NEAR(double(r.value.re), double(c.expected), 1e-12) << c.text;
  }
}

TEST(ParseFormula, NamedConstantsHoldTheirExactValues) {
  FormulaEngine e;
  struct Case {
    const char* text;
    long double value;
  } cases[] = {
      {"pi", 3.141592653589793116L},
      {"deg", 0.017453292519943295474L},
      {"pinf", 1739274941520501047.394681303611235L},
      {"ninf", -1739274941520501047.394681303611235L},
      {"phi", 1.6180339887498948482045868343656381L},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(e.ParseFormula(c.text), kOk) << c.text;
    ASSERT_EQ(e.Root()->code, opOperand);
    // Compared without tolerance: pi is expected about 1.2e-16 below its true value, so a more
    // precise long double constant would fail here.
    EXPECT_EQ(e.Root()->value.re, c.value) << c.text;
    e.FreeFormulaTree(e.Root());
  }
  // The exponent notation does not exist: E is the variable e.
  e.Variable('E') = {10, 0};
  // 1*E*5 with E = 10 is 50; read as an exponent it would be 100000.
  EXPECT_EQ(RunFormula(e, "1E5").value.re, 50);
}

TEST(ParseFormula, HighBytesPassAsCodesWithoutMeaning) {
  FormulaEngine e;
  // The value 1 shows that the unknown function adds 0 and does not make the evaluation fail.
  auto r = RunFormula(e, "1+\xc8(2)");  // 200: a unary code no keyword has
  EXPECT_EQ(r.status, kOk);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.value.re, 1);
}

TEST(ParseFormula, SurvivesLongTextsAndLiterals) {
  FormulaEngine e;
  std::string literal(300, '1');
  literal[1] = '.';
  auto r = RunFormula(e, literal);
  ASSERT_EQ(r.status, kOk);
  EXPECT_NEAR(double(r.value.re), 1.1111111111111111, 1e-15);
  std::string factorials;
  // 500 times 1! plus the closing 0!, which is also 1, makes 501.
  for (int i = 0; i < 500; ++i) factorials += "1!+";
  factorials += "0!";
  r = RunFormula(e, factorials);
  ASSERT_EQ(r.status, kOk);
  EXPECT_NEAR(double(r.value.re), 501, 1e-9);
}

}  // namespace
}  // namespace tabulo
