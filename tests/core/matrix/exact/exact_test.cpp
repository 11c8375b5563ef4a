/*
 * Checks the exact matrix routines on small cases with results worked out by hand. A matrix is
 * compared through Text, which writes the numerators row by row and then the shared denominator,
 * so the tests pin the exact representation and not just the value. That matters where a routine
 * leaves a fraction unreduced or keeps a denominator's sign. The inverse and solve tests walk
 * tables of cases, and several tests preset outputs to see what a failing call leaves in them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/matrix/exact/exact.h"
#include "core/matrix/exact/exact_reference.h"
#include "exact_fixtures.h"

namespace tabulo {
namespace {

using test::Big;
using test::IntMat;
using test::Text;

// The divisor is the factor common to all numerators and the denominator: 4 and 6 over -8 share 2,
// and the sign moves up, giving -2 -3 / 4. All-zero numerators reduce the denominator to 1.
TEST(NormalizeMatrix, MakesTheDenominatorPositiveAndDividesOutTheCommonFactor) {
  struct Case {
    TMatData m;
    std::string expected;
  };
  std::vector<Case> cases = {
      {IntMat(1, 1, {-2}, 2), "-1 / 1"},
      {IntMat(1, 2, {4, 6}, -8), "-2 -3 / 4"},
      {IntMat(1, 2, {3, -5}, -1), "-3 5 / 1"},
      {IntMat(2, 1, {0, 0}, 7), "0 0 / 1"},
      {IntMat(1, 3, {6, 10, 15}, 30), "6 10 15 / 30"},  // no factor common to all
      {IntMat(1, 2, {0, 12}, -18), "0 -2 / 3"},
  };
  for (Case& c : cases) {
    ASSERT_EQ(NormalizeMatrix(nullptr, c.m), kOk);
    EXPECT_EQ(Text(c.m), c.expected);
    // Moving the sign of a negative denominator into the numerators, as with {0, 12} over -18,
    // must not produce a negative zero.
    for (const TBigInt& x : c.m.integers) {
      if (BigIsZero(x)) {
        EXPECT_FALSE(x.negative()) << "a zero numerator kept a sign";
      }
    }
  }
}

TEST(CommonDenominator, RewritesBothOverTheLeastCommonMultiple) {
  // The least common multiple of 4 and 6 is 12, so a is multiplied by 3 and b by 2. The shapes
  // needn't match. A zero denominator is refused with both operands left as they were.
  TMatData a = IntMat(1, 2, {1, 3}, 4), b = IntMat(1, 1, {5}, 6);
  ASSERT_EQ(CommonDenominator(nullptr, a, b), kOk);
  EXPECT_EQ(Text(a), "3 9 / 12");
  EXPECT_EQ(Text(b), "10 / 12");

  TMatData c = IntMat(1, 1, {1}, 0), d = IntMat(1, 1, {1}, 3);
  EXPECT_EQ(CommonDenominator(nullptr, c, d), kInconsistent);
  EXPECT_EQ(Text(c), "1 / 0");
  EXPECT_EQ(Text(d), "1 / 3");
}

TEST(ExactSum, AddsAndSubtractsOverTheCommonDenominator) {
  TMatData out;
  ASSERT_EQ(ExactSum(nullptr, out, IntMat(1, 1, {1}, 2), IntMat(1, 1, {1}, 3)), kOk);
  EXPECT_EQ(Text(out), "5 / 6");
  ASSERT_EQ(ExactSum(nullptr, out, IntMat(1, 1, {1}, 2), IntMat(1, 1, {1}, 2)), kOk);
  EXPECT_EQ(Text(out), "1 / 1");
  ASSERT_EQ(ExactDifference(nullptr, out, IntMat(1, 2, {1, 1}, 2), IntMat(1, 2, {1, 2}, 3)), kOk);
  EXPECT_EQ(Text(out), "1 -1 / 6");
  // An operand over a negative denominator whose magnitude is already the common one.
  ASSERT_EQ(ExactSum(nullptr, out, IntMat(1, 1, {1}, -6), IntMat(1, 1, {1}, 3)), kOk);
  // The sign has to be carried over even though no scaling is needed: -1/6 + 2/6 is 1/6, while
  // dropping it would give 3/6.
  EXPECT_EQ(Text(out), "1 / 6");
  // Equal entry counts are not enough; 1 x 2 and 2 x 1 are different shapes.
  EXPECT_EQ(ExactSum(nullptr, out, IntMat(1, 2, {1, 1}), IntMat(2, 1, {1, 1})), kIncompatible);
}

TEST(ExactSum, OutputMayBeAnOperand) {
  TMatData a = IntMat(1, 2, {1, 2}, 3);
  ASSERT_EQ(ExactSum(nullptr, a, a, a), kOk);
  EXPECT_EQ(Text(a), "2 4 / 3");
}

TEST(ExactScale, MultipliesByAFractionAndNormalisesOnRequest) {
  TMatData out;
  TMatData a = IntMat(1, 2, {2, 3}, 5);
  ASSERT_EQ(ExactScale(nullptr, out, Big(5), Big(4), a), kOk);
  EXPECT_EQ(Text(out), "2 3 / 4");
  // With the last argument false the raw products stay, 5 * 2 and 5 * 3 over 5 * -4, common factor
  // and negative denominator included.
  ASSERT_EQ(ExactScale(nullptr, out, Big(5), Big(-4), a, false), kOk);
  EXPECT_EQ(Text(out), "10 15 / -20");
}

TEST(ExactProduct, MultipliesAndNormalises) {
  // The row sums are 1 - 3 = -2 and 4 - 6 = -2 over 2 * 3 = 6, which reduce to -1 -1 / 3.
  TMatData a = IntMat(2, 3, {1, 2, 3, 4, 5, 6}, 2), b = IntMat(3, 1, {1, 0, -1}, 3), out;
  ASSERT_EQ(ExactProduct(nullptr, out, a, b), kOk);
  EXPECT_EQ(out.rows, 2);
  EXPECT_EQ(out.cols, 1);
  EXPECT_EQ(Text(out), "-1 -1 / 3");
  EXPECT_EQ(ExactProduct(nullptr, out, a, a), kIncompatible);
}

TEST(ExactTransposeJoinIdentity, Shapes) {
  TMatData out;
  ASSERT_EQ(ExactTranspose(out, IntMat(2, 3, {1, 2, 3, 4, 5, 6}, 4)), kOk);
  EXPECT_EQ(out.rows, 3);
  EXPECT_EQ(Text(out), "1 4 2 5 3 6 / 4");  // the denominator is kept as it is

  // Over the common denominator 6 the left column becomes 3 and 9 and the identity's ones become
  // 2, set side by side row by row.
  ASSERT_EQ(ExactJoin(nullptr, out, IntMat(2, 1, {1, 3}, 2), IntMat(2, 2, {1, 0, 0, 1}, 3)), kOk);
  EXPECT_EQ(out.cols, 3);
  EXPECT_EQ(Text(out), "3 2 0 9 0 2 / 6");
  EXPECT_EQ(ExactJoin(nullptr, out, IntMat(1, 1, {1}), IntMat(2, 1, {1, 1})), kIncompatible);

  ASSERT_EQ(ExactIdentity(out, Big(7), 2), kOk);
  EXPECT_EQ(Text(out), "7 0 0 7 / 1");
}

TEST(ExactTraceAndSquares, SumNumerators) {
  TBigInt t;
  // The trace is of the numerators alone: 3 - 5 = -2, not divided by 7.
  ASSERT_EQ(ExactTrace(IntMat(2, 2, {3, 9, 9, -5}, 7), t), kOk);
  EXPECT_EQ(BigToString(t), "-2");
  EXPECT_EQ(ExactTrace(IntMat(1, 2, {1, 2}), t), kIncompatible);
  TMatData m = IntMat(1, 3, {3, -4, 12}, 9);
  // count() leaves out the denominator stored behind the numerators, so the sum is 9 + 16 + 144 =
  // 169; including the 9 would add 81.
  ASSERT_EQ(SumOfSquares(nullptr, m.integers.data(), m.count(), t), kOk);
  EXPECT_EQ(BigToString(t), "169");
}

TEST(BigPow, PowersBySquaring) {
  TBigInt x = Big(2), out;
  ASSERT_EQ(BigPow(nullptr, x, 100, out), kOk);
  EXPECT_EQ(BigToString(out), "1267650600228229401496703205376");
  ASSERT_EQ(BigPow(nullptr, Big(-3), 3, out), kOk);
  EXPECT_EQ(BigToString(out), "-27");
  ASSERT_EQ(BigPow(nullptr, Big(0), 0, out), kOk);
  EXPECT_EQ(BigToString(out), "1");
  // The base is also the output, so it must not be overwritten while still needed. A negative
  // exponent, below, is answered with kNoMemory.
  ASSERT_EQ(BigPow(nullptr, x, 10, x), kOk);
  EXPECT_EQ(BigToString(x), "1024");
  EXPECT_EQ(BigPow(nullptr, x, -1, out), kNoMemory);
}

// One inverse to check. The inverse text is left blank for singular matrices, but det, written
// numerator/denominator, is checked for them too.
struct InverseCase {
  const char* name;
  TMatData m;
  Status status;
  std::string inverse;
  std::string det;
};

// For "halves" the numerators have determinant -2, and two rows over 2 divide it by 4, giving
// -1/2; the inverse is twice that of the numerators.
std::vector<InverseCase> InverseCases() {
  return {
      {"unimodular", IntMat(2, 2, {2, 1, 1, 1}), kOk, "1 -1 -1 2 / 1", "1/1"},
      {"swap", IntMat(2, 2, {0, 1, 1, 0}), kOk, "0 1 1 0 / 1", "-1/1"},
      {"singular", IntMat(2, 2, {1, 2, 2, 4}), kDivisionByZero, "", "0/1"},
      {"halves", IntMat(2, 2, {1, 2, 3, 4}, 2), kOk, "-4 2 3 -1 / 1", "-1/2"},
      {"diagonal", IntMat(2, 2, {2, 0, 0, 4}), kOk, "2 0 0 1 / 4", "8/1"},
      {"negative denominator", IntMat(1, 1, {3}, -2), kOk, "-2 / 3", "-3/2"},
      {"zero column", IntMat(3, 3, {1, 0, 2, 3, 0, 4, 5, 0, 6}), kDivisionByZero, "", "0/1"},
      // Determinants divisible by the largest word-sized primes (2^31 - 1, 2^31 - 19).
      {"divisible determinant", IntMat(2, 2, {2147483647, 0, 0, 2147483629}), kOk,
       "2147483629 0 0 2147483647 / 4611685975477714963", "4611685975477714963/1"},
      {"large singular", IntMat(2, 2, {2147483647, 2147483629, 2147483647, 2147483629}),
       kDivisionByZero, "", "0/1"},
  };
}

// Both the fast inverse and the reference elimination give the documented results.
TEST(ExactInverse, TableOfCases) {
  using Fn = Status (*)(Poller*, const TMatData&, TMatData&, TBigInt&, TBigInt&);
  // ExactInverse is overloaded, so the cast to Fn picks the form that also returns the
  // determinant.
  for (Fn fn : {Fn(&ExactInverse), Fn(&ReferenceInverse)}) {
    for (InverseCase& c : InverseCases()) {
      SCOPED_TRACE(c.name);
      TMatData inv;
      // Preset to 99, so a singular case passes only if 0/1 is really written.
      TBigInt dn = Big(99), dd = Big(99);
      ASSERT_EQ(fn(nullptr, c.m, inv, dn, dd), c.status);
      EXPECT_EQ(BigToString(dn) + "/" + BigToString(dd), c.det);
      if (c.status == kOk) {
        EXPECT_EQ(Text(inv), c.inverse);
      }
    }
  }
  TMatData inv;
  TBigInt dn, dd;
  EXPECT_EQ(ExactInverse(nullptr, IntMat(1, 2, {1, 2}), inv, dn, dd), kIncompatible);
}

TEST(ExactPower, ExponentRulesAndTheirOrder) {
  // The exponent is a fraction given as two integers. Exponent 0 gives the identity without
  // needing an inverse, which is why the singular matrix is accepted there.
  TMatData m = IntMat(2, 2, {2, 1, 1, 1}), singular = IntMat(2, 2, {1, 2, 2, 4}), out;
  ASSERT_EQ(ExactPower(nullptr, out, singular, Big(0), Big(1)), kOk);
  EXPECT_EQ(Text(out), "1 0 0 1 / 1");
  ASSERT_EQ(ExactPower(nullptr, out, m, Big(-1), Big(1)), kOk);
  EXPECT_EQ(Text(out), "1 -1 -1 2 / 1");
  ASSERT_EQ(ExactPower(nullptr, out, m, Big(3), Big(1)), kOk);
  EXPECT_EQ(Text(out), "13 8 8 5 / 1");
  ASSERT_EQ(ExactPower(nullptr, out, m, Big(2), Big(-1)), kOk);  // 2 / (-1) is -2
  EXPECT_EQ(Text(out), "2 -3 -3 5 / 1");

  TMatData untouched = out;
  EXPECT_EQ(ExactPower(nullptr, out, singular, Big(-1), Big(1)), kDivisionByZero);
  EXPECT_EQ(ExactPower(nullptr, out, m, Big(123456789), Big(1)), kOutOfRange);
  // 123456789/2 is both too large and not whole, and the range error wins. Likewise the shape
  // error wins over the fractional exponent 3/2 two lines on.
  EXPECT_EQ(ExactPower(nullptr, out, m, Big(123456789), Big(2)), kOutOfRange);
  EXPECT_EQ(ExactPower(nullptr, out, m, Big(3), Big(2)), kIntegerExpected);
  EXPECT_EQ(ExactPower(nullptr, out, IntMat(1, 2, {1, 2}), Big(3), Big(2)), kIncompatible);
  EXPECT_EQ(Text(out), Text(untouched));
}

// One system with its expected solution x and kernel k. Rank and both texts are read only when the
// status is kOk.
struct SolveCase {
  const char* name;
  TMatData m, b;
  Status status;
  int32_t rank;
  std::string x, k;
};

TEST(ExactSolve, TableOfCases) {
  // Free unknowns are set to 0 and x may stay unreduced: 2x + 4y = 2 gives 2 0 / 2, with kernel -2
  // 1. In "wide", subtracting twice the first row leaves z = -1, then x = 1 + 3 = 4 with y = 0.
  std::vector<SolveCase> cases = {
      {"one equation", IntMat(1, 2, {0, 1}), IntMat(1, 1, {1}), kOk, 1, "0 1 / 1", "1 0 / 1"},
      {"inconsistent", IntMat(2, 2, {1, 1, 1, 1}), IntMat(2, 1, {1, 2}), kInconsistent, 0, "", ""},
      {"unreduced", IntMat(1, 2, {2, 4}), IntMat(1, 1, {2}), kOk, 1, "2 0 / 2", "-2 1 / 1"},
      // The last pivot's value stays 2/2; the first is reduced on meeting it.
      {"diagonal", IntMat(2, 2, {2, 0, 0, 2}), IntMat(2, 1, {2, 2}), kOk, 2, "2 2 / 2", "/ -"},
      {"fractions", IntMat(2, 2, {1, 1, 1, -1}, 2), IntMat(2, 1, {3, 1}, 4), kOk, 2, "8 4 / 8",
       "/ -"},
      {"zero matrix", IntMat(2, 2, {0, 0, 0, 0}), IntMat(2, 1, {0, 0}), kOk, 0, "0 0 / 1",
       "1 0 0 1 / 1"},
      {"wide", IntMat(2, 3, {1, 2, 3, 2, 4, 7}), IntMat(2, 1, {1, 1}), kOk, 2, "4 0 -1 / 1",
       "-2 1 0 / 1"},
      {"right-hand side of two rows", IntMat(1, 1, {1}), IntMat(2, 1, {1, 1}), kInconsistent, 0, "",
       ""},
  };
  for (SolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Different markers, so that an unwanted write to x or k shows up after a failed solve.
    TMatData x = IntMat(1, 1, {42}), k = IntMat(1, 1, {43});
    int32_t rank = -1;
    ASSERT_EQ(ExactSolve(nullptr, c.m, c.b, x, k, rank), c.status);
    if (c.status != kOk) {
      EXPECT_EQ(Text(x), "42 / 1");
      EXPECT_EQ(Text(k), "43 / 1");
      continue;
    }
    EXPECT_EQ(rank, c.rank);
    EXPECT_EQ(Text(x), c.x);
    // A system of full column rank has no kernel, and "/ -" is how Text shows that empty matrix.
    EXPECT_EQ(Text(k), c.k);
    EXPECT_EQ(k.cols, c.m.cols - rank);
  }
}

}  // namespace
}  // namespace tabulo
