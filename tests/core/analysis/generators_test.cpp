/*
 * Drives the matrix generators with typed text and small operand matrices, then checks the status,
 * the entries and the note that come back in one result. Small builders turn literal lists into
 * real or integer matrices, and small readers turn integer results back into plain numbers, so
 * expectations can be written as lists. Fixed cases pin down error statuses and which fault wins
 * when two are present. Random or swept cases check algebraic laws instead: orthogonality,
 * determinant 1, idempotence, line sums. Real results are compared within a tolerance, integer
 * ones exactly as numerators over a common denominator.
 */
#include "core/analysis/generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "core/matrix/exact/exact.h"
#include "core/numbers/random.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// Finds no matrix for whatever letter is asked, so a diagonal text that names one, such as Q, ends
// in kNotFound.
const CalcLookup kNoLetters = [](char) -> const TMatData* { return nullptr; };

// Fills the real parts row by row. The list must not be longer than rows * cols, since the index
// is not checked. EXPECT is used because ASSERT cannot return from a function that has a value.
TMatData RealMatrix(int32_t rows, int32_t cols, std::initializer_list<Real> values) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkReal, rows, cols), kOk);
  size_t i = 0;
  for (Real v : values) m.entries[i++].re = v;
  return m;
}

// Builds a matrix of fractions over one common denominator: values {1, 2, 3, 4} with den 6 stand
// for 1/6, 2/6, 3/6 and 4/6. Nothing is reduced here.
TMatData IntMatrix(int32_t rows, int32_t cols, std::initializer_list<int32_t> values,
                   int32_t den = 1) {
  TMatData m;
  EXPECT_EQ(MakeMatrix(m, mkInteger, rows, cols), kOk);
  size_t i = 0;
  for (int32_t v : values) BigFromInt(m.integers[i++], v);
  BigFromInt(m.denom(), den);
  return m;
}

// Reads the integers back row by row. The denominator passes through the same conversion before it
// is dropped, so it too must fit int32_t or the expectation fails.
std::vector<int64_t> Numerators(const TMatData& m) {
  std::vector<int64_t> out;
  for (const TBigInt& b : m.integers) {
    int32_t v = 0;
    EXPECT_TRUE(BigToInt(b, v));
    out.push_back(v);
  }
  // The last integer stored is the common denominator, not an entry.
  out.pop_back();
  return out;
}

int64_t Denominator(const TMatData& m) {
  int32_t v = 0;
  EXPECT_TRUE(BigToInt(m.denom(), v));
  return v;
}

// Compares row by row. The size check comes first because it guards the indexing below; when it
// fails, it leaves only this helper and the calling test goes on. Imaginary parts must be exactly
// 0, whatever the tolerance.
void ExpectNear(const TMatData& m, std::initializer_list<Real> expected, Real tol = 1e-15L) {
  ASSERT_EQ(size_t(m.count()), expected.size());
  size_t i = 0;
  for (Real v : expected) {
    EXPECT_NEAR(double(m.entries[i].re), double(v), double(tol)) << "entry " << i;
    EXPECT_EQ(m.entries[i].im, 0);
    ++i;
  }
}

class Generators : public testing::Test {
 protected:
  // Seeds the generators' own random source before each test, so a failing draw can be repeated
  // from the seed. Tests that need random operands keep a separate std::mt19937.
  void SetUp() override { SeedRandom(test::TestSeed()); }
};

// ---- new matrices ----

struct NewCase {
  int choice;
  // Texts as a user would type them, so parsing is tested along with the checks.
  const char *rows, *cols, *low, *high, *diagonal;
  Status status;
};

// Rows with two faults fix the precedence: a random matrix with 0 rows and bounds 5 to 4 must
// report the size, not the bounds. The size limit is on the product: 1000 x 1000 passes and 1000 x
// 1001 does not. 100000 x 100000 is 10^10 entries, more than 32 bits can count.
TEST_F(Generators, NewMatrixChecksInOrder) {
  const NewCase cases[] = {
      {kNewZeros, "1000", "1000", "0", "1", "1", kOk},
      {kNewZeros, "1000", "1001", "0", "1", "1", kOutOfRange},
      {kNewZeros, "0", "3", "0", "1", "1", kOutOfRange},
      {kNewZeros, "3", "-2", "0", "1", "1", kOutOfRange},
      {kNewZeros, "100000", "100000", "0", "1", "1", kOutOfRange},
      {kNewRandom, "2", "2", "5", "4", "1", kInconsistent},
      {kNewRandom, "0", "2", "5", "4", "1", kOutOfRange},  // the size check overwrites
      {kNewDiagonal, "2", "2", "0", "1", "A+", kInconsistent},
      {kNewDiagonal, "0", "2", "0", "1", "A+", kOutOfRange},
      {kNewDiagonal, "2", "2", "0", "1", "Q", kNotFound},
      {kNewDiagonal, "2", "2", "5", "4", "1", kOk},  // the bounds matter to random only
      // The columns field is hidden for a diagonal matrix, but the square must still fit.
      {kNewDiagonal, "1001", "3", "0", "1", "1", kOutOfRange},
  };
  for (const NewCase& c : cases) {
    NewMatrixRequest q{c.choice, c.rows, c.cols, c.low, c.high, c.diagonal};
    GeneratorResult r = CreateMatrix(mkReal, q, kNoLetters);
    EXPECT_EQ(r.status, c.status) << c.choice << " " << c.rows << "x" << c.cols;
    // A refused request must leave an empty matrix behind, so a caller cannot pick up a half-built
    // one.
    if (r.status != kOk) {
      EXPECT_EQ(r.matrix.count(), 0);
    }
  }
}

TEST_F(Generators, NewMatrixEntriesAndNotes) {
  // Equal bounds are allowed and leave a single possible value, so the random entries can be
  // compared exactly.
  GeneratorResult r = CreateMatrix(mkReal, {kNewRandom, "3", "2", "5", "5", ""}, kNoLetters);
  ASSERT_EQ(r.status, kOk);
  for (const TCplx& z : r.matrix.entries) EXPECT_EQ(z, (TCplx{5, 0}));

  r = CreateMatrix(mkComplex, {kNewRandom, "20", "20", "-1.5", "2.0", ""}, kNoLetters);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.matrix.kind, mkComplex);
  // The note repeats the bounds as typed, \"2.0\" and not 2. The accented letter is the single
  // Latin-1 byte 0xF3, not UTF-8.
  EXPECT_EQ(r.notes, "aleat\xf3ria (-1.5,2.0)");
  bool someImaginary = false;
  for (const TCplx& z : r.matrix.entries) {
    // Both parts are drawn, and strictly inside the bounds, unlike the integer matrices below,
    // which reach them.
    EXPECT_TRUE(z.re > -1.5L && z.re < 2 && z.im > -1.5L && z.im < 2);
    someImaginary = someImaginary || z.im != 0;
  }
  EXPECT_TRUE(someImaginary);

  // The 9 columns are ignored: a diagonal matrix takes its order from the rows field and comes out
  // 4 x 4. The text 2I is the imaginary number 2i.
  r = CreateMatrix(mkComplex, {kNewDiagonal, "4", "9", "", "", "2I"}, kNoLetters);
  ASSERT_EQ(r.status, kOk);
  ASSERT_EQ(r.matrix.rows, 4);
  ASSERT_EQ(r.matrix.cols, 4);
  for (int32_t i = 0; i < 4; ++i) {
    for (int32_t j = 0; j < 4; ++j) EXPECT_EQ(r.matrix.at(i, j), (i == j ? TCplx{0, 2} : CplxZero));
  }
  EXPECT_EQ(r.notes, "diagonal");

  r = CreateMatrix(mkReal, {kNewDiagonal, "2", "3", "", "", "1/3"}, kNoLetters);
  ASSERT_EQ(r.status, kOk);
  // Neighbouring doubles near 1/3 lie about 5.6e-17 apart, so this tolerance demands the very same
  // double after rounding.
  EXPECT_NEAR(double(r.matrix.at(1, 1).re), 1.0 / 3, 1e-18);

  // The diagonal text is a calculation over the workspace.
  TMatData a = RealMatrix(1, 1, {7});
  // Captures the matrix by reference, so it must outlive the lookup. Although it is 1 x 1 and
  // holds just 7, using it as the diagonal is refused below.
  CalcLookup lookup = [&](char l) -> const TMatData* { return l == 'A' ? &a : nullptr; };
  r = CreateMatrix(mkReal, {kNewDiagonal, "2", "3", "", "", "A"}, lookup);
  EXPECT_EQ(r.status, kCannotCompute);  // a matrix is no number
  r = CreateMatrix(mkReal, {kNewDiagonal, "2", "3", "", "", "1.5E+03"}, lookup);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.matrix.at(1, 1), (TCplx{1500, 0}));

  r = CreateMatrix(mkReal, {kNewZeros, "2", "3", "", "", ""}, kNoLetters);
  EXPECT_EQ(r.notes, "zeros");
  for (const TCplx& z : r.matrix.entries) EXPECT_EQ(z, CplxZero);
}

TEST_F(Generators, ProbabilityRowsAndColumnsSumToOne) {
  for (MatKind kind : {mkReal, mkComplex}) {
    for (int choice : {kNewProbabilityRows, kNewProbabilityColumns}) {
      GeneratorResult r = CreateMatrix(kind, {choice, "3", "4", "", "", ""}, kNoLetters);
      ASSERT_EQ(r.status, kOk);
      const TMatData& m = r.matrix;
      const bool cols = choice == kNewProbabilityColumns;
      // l picks the line that must sum to 1 and t runs along it: 4 columns of 3 entries, or 3 rows
      // of 4.
      for (int32_t l = 0; l < (cols ? 4 : 3); ++l) {
        Real sum = 0;
        for (int32_t t = 0; t < (cols ? 3 : 4); ++t) {
          const TCplx& z = cols ? m.at(t, l) : m.at(l, t);
          EXPECT_TRUE(z.re > 0 && z.re < 1);
          EXPECT_EQ(z.im, 0);
          sum += z.re;
        }
        // Doubles just below 1 are about 1.1e-16 apart, so the sum has to round to exactly 1.
        EXPECT_NEAR(double(sum), 1.0, 1e-17);
      }
      EXPECT_EQ(r.notes, cols ? "probabilidade em colunas" : "probabilidade em linhas");
    }
  }
}

// ---- new integer matrices ----

TEST_F(Generators, IntegerNewMatrix) {
  GeneratorResult r = CreateIntegerMatrix({kNewRandom, "30", "30", "-3", "2", ""});
  ASSERT_EQ(r.status, kOk);
  std::vector<int64_t> n = Numerators(r.matrix);
  // Both bounds can be drawn. With 900 uniform entries over the six values -3 to 2, missing an end
  // has a chance of (5/6)^900, which is negligible.
  EXPECT_EQ(*std::min_element(n.begin(), n.end()), -3);
  EXPECT_EQ(*std::max_element(n.begin(), n.end()), 2);
  EXPECT_EQ(Denominator(r.matrix), 1);

  // The widest bounds neither overflow the range nor the entries.
  r = CreateIntegerMatrix({kNewRandom, "5", "5", "-2147483647", "2147483647", ""});
  // These bounds span 4294967295 values, more than an int32_t can count.
  EXPECT_EQ(r.status, kOk);

  r = CreateIntegerMatrix({kNewDiagonal, "3", "1", "", "", "-12345678901234567890"});
  ASSERT_EQ(r.status, kOk);
  ASSERT_EQ(r.matrix.cols, 3);
  // The number does not fit int64_t, so it is compared as text; Numerators would fail on it.
  EXPECT_EQ(BigToString(r.matrix.num(2, 2)), "-12345678901234567890");
  EXPECT_TRUE(BigIsZero(r.matrix.num(0, 1)));

  EXPECT_EQ(CreateIntegerMatrix({kNewDiagonal, "3", "1", "", "", "x"}).status, kIntegerExpected);
  // The size is reported ahead of the unreadable diagonal, as in the real case.
  EXPECT_EQ(CreateIntegerMatrix({kNewDiagonal, "0", "1", "", "", "x"}).status, kOutOfRange);
  EXPECT_EQ(CreateIntegerMatrix({kNewRandom, "2", "2", "10", "1", ""}).status, kInconsistent);
  EXPECT_EQ(CreateIntegerMatrix({kNewZeros, "1000", "1001", "", "", ""}).status, kOutOfRange);
  EXPECT_EQ(CreateMatrix(mkInteger, {kNewZeros, "2", "2", "", "", ""}, kNoLetters).matrix.kind,
            mkInteger);
  EXPECT_EQ(CreateIntegerMatrix({kNewRandom, "2", "2", "1", "10", ""}).notes,
            "aleat\xf3ria (1,10)");
}

TEST_F(Generators, IntegerProbabilityLinesAreCompositionsOfTheDenominator) {
  for (int choice : {kNewProbabilityRows, kNewProbabilityColumns}) {
    const bool cols = choice == kNewProbabilityColumns;
    GeneratorResult r = CreateIntegerMatrix({choice, "3", "5", "", "", ""});
    ASSERT_EQ(r.status, kOk);
    const int64_t d = Denominator(r.matrix), length = cols ? 3 : 5;
    // The denominator is the line length times a factor from 15 to 26. Rows of 5 entries thus get
    // 75 to 130, columns of 3 get 45 to 78.
    EXPECT_EQ(d % length, 0);
    EXPECT_GE(d / length, 15);
    EXPECT_LE(d / length, 26);
    std::vector<int64_t> n = Numerators(r.matrix);
    for (int32_t l = 0; l < (cols ? 5 : 3); ++l) {
      int64_t sum = 0;
      for (int32_t t = 0; t < length; ++t) {
        // Numerators are stored row by row with 5 columns, so entry (t, l) is at t * 5 + l.
        int64_t v = cols ? n[size_t(t * 5 + l)] : n[size_t(l * 5 + t)];
        // Zero is allowed here, while the real version demands entries strictly between 0 and 1.
        EXPECT_GE(v, 0);
        sum += v;
      }
      EXPECT_EQ(sum, d);
    }
  }
}

// A 1 x 2 row is (a, D - a) with a uniform in 0 ... D: every value, the ends included, turns up
// about equally often.
TEST_F(Generators, IntegerProbabilityCompositionsAreUniform) {
  std::map<int64_t, std::vector<int>> counts;  // by D: how often each first part came
  // Twelve denominators share the trials, about 2000 each if they come equally often. The largest,
  // 52, has 53 cells, which still leaves nearly 40 draws per cell.
  for (int trial = 0; trial < 24000; ++trial) {
    GeneratorResult r = CreateIntegerMatrix({kNewProbabilityRows, "1", "2", "", "", ""});
    ASSERT_EQ(r.status, kOk);
    int64_t d = Denominator(r.matrix);
    std::vector<int>& c = counts[d];
    // Gives values not drawn yet a cell too, so they count as zeros in the statistic. For a
    // denominator seen before, the size is unchanged and the counts stay.
    c.resize(size_t(d + 1));
    ++c[size_t(Numerators(r.matrix)[0])];
  }
  // One denominator for each factor from 15 to 26, times the line length 2: 30, 32, up to 52.
  EXPECT_EQ(counts.size(), 12u);
  for (const auto& [d, c] : counts) {
    int total = 0;
    for (int v : c) total += v;
    // For uniform parts the statistic has mean d and variance 2d. At d = 30 the limit below is
    // 100, against a mean of 30 and a standard deviation near 7.7, so a chance failure is very
    // unlikely.
    double expected = double(total) / double(d + 1), chi2 = 0;
    for (int v : c) chi2 += (v - expected) * (v - expected) / expected;
    // D + 1 cells, D degrees of freedom: far above the mean only when the parts are skewed.
    EXPECT_LT(chi2, 2.0 * double(d) + 40) << "D = " << d;
    EXPECT_GT(c.front() + c.back(), 0) << "D = " << d;
  }
}

// ---- rotations ----

TEST_F(Generators, Rotation2DAndNotes) {
  GeneratorResult r = Rotation2D("90");
  ASSERT_EQ(r.status, kOk);
  ExpectNear(r.matrix, {0, -1, 1, 0});
  EXPECT_EQ(r.notes, "rota\xe7\xe3o 2D");
  // With cos 60 = 1/2 and sin 60 = sqrt(3)/2, the signs fix the turn as counterclockwise for
  // column vectors.
  ExpectNear(Rotation2D("60.0").matrix, {0.5L, -std::sqrt(3.0L) / 2, std::sqrt(3.0L) / 2, 0.5L});
}

TEST_F(Generators, Rotation3DChecks) {
  Rotation3DRequest q;
  q.x = "0", q.y = "0", q.z = "1", q.degrees = "90";
  GeneratorResult r = Rotation3D(q);
  ASSERT_EQ(r.status, kOk);
  ExpectNear(r.matrix, {0, -1, 0, 1, 0, 0, 0, 0, 1});
  EXPECT_EQ(r.notes, "rota\xe7\xe3o 3D");

  // The request is reused from here on, so each step changes only what it tests. The axis is now
  // (0, 0, 0), which has no direction.
  q.z = "0";
  EXPECT_EQ(Rotation3D(q).status, kDivisionByZero);

  // The typed axis stays zero, so the success further down can only come from the letter's matrix.
  q.axisFromLetter = true;
  EXPECT_EQ(Rotation3D(q).status, kMatrixNotFound);
  TMatData two = RealMatrix(2, 1, {1, 0});
  q.axis = &two;
  EXPECT_EQ(Rotation3D(q).status, kInconsistent);
  // Gives the axis (0, 0, 5): it need not have length 1, and the 9 is ignored.
  TMatData axis = RealMatrix(2, 2, {0, 0, 5, 9});  // the first three entries, row by row
  q.axis = &axis;
  r = Rotation3D(q);
  ASSERT_EQ(r.status, kOk);
  ExpectNear(r.matrix, {0, -1, 0, 1, 0, 0, 0, 0, 1});
}

// Any rotation is orthogonal with determinant 1 and keeps its axis.
TEST_F(Generators, Rotation3DIsOrthogonalAndKeepsItsAxis) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_real_distribution<double> u(-3, 3);
  for (int trial = 0; trial < 50; ++trial) {
    // std::to_string rounds to six decimals, so the expected axis is parsed back from these texts
    // further down rather than kept from the draws. Angles run from -360 to 360 degrees.
    std::string x = std::to_string(u(gen)), y = std::to_string(u(gen)), z = std::to_string(u(gen)),
                deg = std::to_string(u(gen) * 120);
    Rotation3DRequest q;
    q.x = x, q.y = y, q.z = z, q.degrees = deg;
    GeneratorResult r = Rotation3D(q);
    ASSERT_EQ(r.status, kOk);
    auto e = [&](int i, int j) { return r.matrix.at(i, j).re; };
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        Real dot = 0;
        for (int t = 0; t < 3; ++t) dot += e(t, i) * e(t, j);
        EXPECT_NEAR(double(dot), i == j ? 1.0 : 0.0, 1e-15);
      }
    }
    Real det = e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
               e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
               e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
    // Orthogonality alone would also admit reflections, whose determinant is -1.
    EXPECT_NEAR(double(det), 1.0, 1e-15);
    Real v[3] = {std::stold(x), std::stold(y), std::stold(z)};
    for (int i = 0; i < 3; ++i) {
      Real image = e(i, 0) * v[0] + e(i, 1) * v[1] + e(i, 2) * v[2];
      EXPECT_NEAR(double(image), double(v[i]), 1e-14);
    }
  }
}

// The preset is the axis (3, 6, -2), with N = 49 and length 7, and the angle pair (4, 3), with r =
// 5. The denominator is 49 * 5 = 245. The first numerator is 9 * 5 + 4 * (49 - 9) = 205, the next
// 18 * (5 - 4) + 3 * 2 * 7 = 60.
TEST_F(Generators, PythagoreanPreset) {
  GeneratorResult r = PythagoreanRotation({});
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(Numerators(r.matrix),
            (std::vector<int64_t>{205, 60, 120, -24, 232, -75, -132, 51, 200}));
  EXPECT_EQ(Denominator(r.matrix), 245);
  EXPECT_EQ(r.notes, "rota\xe7\xe3o 3D");

  // The same data from letters; the vectors' denominators are ignored.
  TMatData axis = IntMatrix(1, 4, {3, 6, -2, 99}, 7), angle = IntMatrix(2, 1, {4, 3}, 5);
  PythagoreanRequest q;
  q.axisFromLetter = q.angleFromLetter = true;
  q.axis = &axis, q.angle = &angle;
  r = PythagoreanRotation(q);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(Numerators(r.matrix)[0], 205);
  EXPECT_EQ(Denominator(r.matrix), 245);
}

TEST_F(Generators, PythagoreanChecks) {
  TMatData two = IntMatrix(2, 1, {1, 2}), one = IntMatrix(1, 1, {1});
  // Only x and a are set per case and the rest keeps the preset, so N = x^2 + 40 and R = a^2 + 9.
  // Both must be perfect squares: x = 3 gives 49 and a = 4 gives 25.
  struct Case {
    const char *x, *a;
    bool axisLetter, angleLetter;
    const TMatData *axis, *angle;
    Status status;
  };
  const Case cases[] = {
      {"-", "4", false, false, nullptr, nullptr, kNotFound},       // BigFromText's own status
      {"3", "4", true, false, nullptr, nullptr, kMatrixNotFound},  // axis first
      {"3", "4", true, true, &two, nullptr, kInconsistent},
      {"3", "4", false, true, nullptr, nullptr, kMatrixNotFound},
      {"3", "4", false, true, nullptr, &one, kInconsistent},
      {"3", "-", true, false, &two, nullptr, kInconsistent},     // the axis fails before the angle
      {"0", "4", false, false, nullptr, nullptr, kPythagorean},  // N = 40
      {"1", "4", false, false, nullptr, nullptr, kPythagorean},  // N = 41
      {"3", "1", false, false, nullptr, nullptr, kPythagorean},  // R = 10
  };
  for (const Case& c : cases) {
    PythagoreanRequest q;
    q.x = c.x, q.a = c.a;
    q.axisFromLetter = c.axisLetter, q.angleFromLetter = c.angleLetter;
    q.axis = c.axis, q.angle = c.angle;
    EXPECT_EQ(PythagoreanRotation(q).status, c.status) << c.x << " " << c.a;
  }
  PythagoreanRequest zero;
  zero.x = zero.y = zero.z = "0";
  // Zero is itself a perfect square, so a zero axis or angle pair gets its own status rather than
  // kPythagorean.
  EXPECT_EQ(PythagoreanRotation(zero).status, kDivisionByZero);
  PythagoreanRequest flat;
  flat.a = flat.b = "0";
  EXPECT_EQ(PythagoreanRotation(flat).status, kDivisionByZero);
}

// For every small Pythagorean axis and angle pair, M / (N r) is a rotation about the axis:
// M' M = (N r)^2 I, det M = (N r)^3 and M v = N r v, all exactly.
TEST_F(Generators, PythagoreanRotationsAreExactRotations) {
  // Hypotenuses 5, 5, 13, 1, 1, 17 and 7, with negative and zero parts, a half turn (-1, 0) and an
  // unreduced pair (7, 0).
  const int pairs[][2] = {{4, 3}, {3, -4}, {-5, 12}, {0, 1}, {-1, 0}, {8, 15}, {7, 0}};
  int tried = 0;
  for (int x = -4; x <= 4; ++x) {
    for (int y = -4; y <= 4; ++y) {
      for (int z = -4; z <= 4; ++z) {
        int n = x * x + y * y + z * z, w = int(std::lround(std::sqrt(double(n))));
        // The rounded root is squared again in integers, so floating-point error cannot decide
        // which axes count. The zero axis is skipped because it is refused.
        if (n == 0 || w * w != n) continue;
        for (const auto& ab : pairs) {
          std::string xs = std::to_string(x), ys = std::to_string(y), zs = std::to_string(z),
                      as = std::to_string(ab[0]), bs = std::to_string(ab[1]);
          PythagoreanRequest q;
          q.x = xs, q.y = ys, q.z = zs, q.a = as, q.b = bs;
          GeneratorResult r = PythagoreanRotation(q);
          ASSERT_EQ(r.status, kOk);
          std::vector<int64_t> m = Numerators(r.matrix);
          const int64_t d = Denominator(r.matrix), v[3] = {x, y, z};
          auto e = [&](int i, int j) { return m[size_t(i * 3 + j)]; };
          for (int i = 0; i < 3; ++i) {
            int64_t image = 0;
            for (int j = 0; j < 3; ++j) {
              int64_t dot = 0;
              for (int t = 0; t < 3; ++t) dot += e(t, i) * e(t, j);
              // The columns of M are orthogonal and each has length d. Using the returned
              // denominator keeps the check valid for any common scaling of the result.
              EXPECT_EQ(dot, i == j ? d * d : 0);
              image += e(i, j) * v[j];
            }
            EXPECT_EQ(image, d * v[i]);
          }
          int64_t det = e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
                        e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
                        e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
          EXPECT_EQ(det, d * d * d);
          ++tried;
        }
      }
    }
  }
  // Guards against a sweep that skips nearly everything. The 24 axes along a coordinate direction
  // alone give 24 * 7 = 168 rotations.
  EXPECT_GT(tried, 100);
}

TEST_F(Generators, PythagoreanStopsWhenAsked) {
  struct Stop : Poller {
    Stop() : Poller(1, std::chrono::nanoseconds(0)) {}
    // Answers each poll with the stop key, so the computation must give up with kStopped and an
    // empty matrix.
    int PollKey() override { return kStopKey; }
  } stop;
  PythagoreanRequest q;
  q.poller = &stop;
  GeneratorResult r = PythagoreanRotation(q);
  EXPECT_EQ(r.status, kStopped);
  EXPECT_EQ(r.matrix.count(), 0);
}

// ---- projections and reflections ----

TEST_F(Generators, ProjectReflectExamples) {
  TMatData v = RealMatrix(2, 1, {1, 1});
  // false asks for the reflection I - 2 v v' / v'v, true for the projection I - v v' / v'v onto
  // the directions orthogonal to v. For v = (1, 1), v'v is 2, which gives the entries below.
  GeneratorResult r = ProjectReflect(&v, false);
  ASSERT_EQ(r.status, kOk);
  ExpectNear(r.matrix, {0, -1, -1, 0});
  EXPECT_EQ(r.notes, "reflex\xe3o");
  r = ProjectReflect(&v, true);
  ASSERT_EQ(r.status, kOk);
  ExpectNear(r.matrix, {0.5L, -0.5L, -0.5L, 0.5L});
  EXPECT_EQ(r.notes, "proje\xe7\xe3o");

  // The denominator 3 has no effect, since scaling v changes neither result.
  TMatData iv = IntMatrix(1, 2, {1, 1}, 3);
  r = ProjectReflectInteger(&iv, true, nullptr);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(Numerators(r.matrix), (std::vector<int64_t>{1, -1, -1, 1}));
  EXPECT_EQ(Denominator(r.matrix), 2);
  r = ProjectReflectInteger(&iv, false, nullptr);
  // The fraction is not reduced: -2 over 2 is the -1 of the real case.
  EXPECT_EQ(Numerators(r.matrix), (std::vector<int64_t>{0, -2, -2, 0}));
  EXPECT_EQ(r.notes, "reflex\xe3o");
}

TEST_F(Generators, ProjectReflectChecks) {
  TMatData square = RealMatrix(2, 2, {1, 2, 3, 4}), single = RealMatrix(1, 1, {1}),
           zero = RealMatrix(1, 3, {0, 1e-9L, 0}), longZero;
  ASSERT_EQ(MakeMatrix(longZero, mkReal, 2000, 1), kOk);
  EXPECT_EQ(ProjectReflect(nullptr, true).status, kMatrixNotFound);
  EXPECT_EQ(ProjectReflect(&square, true).status, kInconsistent);
  EXPECT_EQ(ProjectReflect(&single, true).status, kInconsistent);
  // An entry of 1e-9 counts as zero in real mode.
  EXPECT_EQ(ProjectReflect(&zero, true).status, kDivisionByZero);
  // The zero vector is detected before the size of the result. Once an entry is 1, the same 2000
  // rows would need 4,000,000 entries and the size is what fails.
  EXPECT_EQ(ProjectReflect(&longZero, true).status, kDivisionByZero);
  longZero.entries[0].re = 1;  // 2000 x 2000 passes what a matrix may hold
  EXPECT_EQ(ProjectReflect(&longZero, true).status, kNoMemory);

  TMatData isquare = IntMatrix(2, 2, {1, 2, 3, 4}), izero = IntMatrix(3, 1, {0, 0, 0});
  EXPECT_EQ(ProjectReflectInteger(nullptr, true, nullptr).status, kMatrixNotFound);
  EXPECT_EQ(ProjectReflectInteger(&isquare, true, nullptr).status, kInconsistent);
  EXPECT_EQ(ProjectReflectInteger(&izero, false, nullptr).status, kDivisionByZero);
}

// P^2 = P for projections, H^2 = I for reflections, real and exact.
TEST_F(Generators, ProjectionsAreIdempotentReflectionsInvolutions) {
  std::mt19937 gen(test::TestSeed());
  std::uniform_int_distribution<int> size(2, 6), entry(-9, 9);
  for (int trial = 0; trial < 20; ++trial) {
    const int n = size(gen);
    TMatData v, iv;
    // Odd trials use a column and even ones a row, so both shapes are covered.
    ASSERT_EQ(MakeMatrix(v, mkReal, trial % 2 ? n : 1, trial % 2 ? 1 : n), kOk);
    ASSERT_EQ(MakeMatrix(iv, mkInteger, n, 1), kOk);
    for (int i = 0; i < n; ++i) {
      int e = entry(gen);
      // Quarters are exact in binary, so v is exactly the integer vector divided by 4.
      v.entries[size_t(i)].re = e / 4.0L;
      BigFromInt(iv.integers[size_t(i)], e);
    }
    BigFromInt(iv.integers[0], 10);  // never the zero vector
    v.entries[0].re = 2.5L;
    for (bool projection : {true, false}) {
      GeneratorResult r = ProjectReflect(&v, projection);
      ASSERT_EQ(r.status, kOk);
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          Real sq = 0;
          for (int t = 0; t < n; ++t) sq += r.matrix.at(i, t).re * r.matrix.at(t, j).re;
          Real expected = projection ? r.matrix.at(i, j).re : Real(i == j);
          EXPECT_NEAR(double(sq), double(expected), 1e-15);
        }
      }
      GeneratorResult e = ProjectReflectInteger(&iv, projection, nullptr);
      ASSERT_EQ(e.status, kOk);
      TMatData square, expected;
      ASSERT_EQ(ExactProduct(nullptr, square, e.matrix, e.matrix), kOk);
      if (projection) {
        ASSERT_EQ(CopyMatrix(expected, e.matrix), kOk);
        // The comparison below is on numerators and denominators, not on values, so the expected
        // matrix must be reduced first: a projection can come back unreduced.
        ASSERT_EQ(NormalizeMatrix(nullptr, expected), kOk);
      } else {
        TBigInt one;
        BigFromInt(one, 1);
        ASSERT_EQ(ExactIdentity(expected, one, n), kOk);
      }
      EXPECT_EQ(Numerators(square), Numerators(expected));
      EXPECT_EQ(Denominator(square), Denominator(expected));
    }
  }
}

// ---- unimodular matrices ----

TEST_F(Generators, UnimodularHasNoZeroAndDeterminantOne) {
  // 2 and 20 are the ends of the accepted range; 1 and 21 are refused below.
  for (const char* rows : {"2", "3", "7", "20"}) {
    GeneratorResult r = RandomUnimodular(rows);
    ASSERT_EQ(r.status, kOk);
    EXPECT_EQ(r.notes, "unit\xe1ria aleat\xf3ria");
    EXPECT_EQ(r.matrix.rows, std::stoi(rows));
    // Stops at count(), before the denominator stored after the entries.
    for (int64_t i = 0; i < r.matrix.count(); ++i) EXPECT_FALSE(BigIsZero(r.matrix.integers[i]));
    EXPECT_TRUE(BigIsUnit(r.matrix.denom()));
    TMatData inverse;
    TBigInt detNum, detDen;
    ASSERT_EQ(ExactInverse(nullptr, r.matrix, inverse, detNum, detDen), kOk);
    // The sign matters too: a determinant of -1 would also give a whole inverse but fails here.
    EXPECT_EQ(BigToString(detNum), "1");
    EXPECT_EQ(BigToString(detDen), "1");
  }
  EXPECT_EQ(RandomUnimodular("1").status, kOutOfRange);
  EXPECT_EQ(RandomUnimodular("21").status, kOutOfRange);
  EXPECT_EQ(RandomUnimodular("x").status, kOutOfRange);
}

// ---- column copies ----

TEST_F(Generators, CopyColumn) {
  TMatData m = RealMatrix(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(CopyColumn(nullptr, "1").status, kMatrixNotFound);
  // A column past the last has its own status, distinct from the one for 0, which no matrix could
  // have.
  EXPECT_EQ(CopyColumn(&m, "3").status, kNothingToShow);
  EXPECT_EQ(CopyColumn(&m, "0").status, kOutOfRange);
  GeneratorResult r = CopyColumn(&m, "2");
  ASSERT_EQ(r.status, kOk);
  ASSERT_EQ(r.matrix.cols, 1);
  // Copied entries must match exactly, hence the tolerance of 0.
  ExpectNear(r.matrix, {2, 4, 6, 8}, 0);
  EXPECT_EQ(r.notes, "coluna #2");
  EXPECT_EQ(CopyColumn(&m, " 2x").notes, "coluna # 2x");  // the text as typed

  TMatData im = IntMatrix(2, 2, {1, 2, 3, 4}, 6);
  r = CopyColumn(&im, "1");
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.matrix.kind, mkInteger);
  EXPECT_EQ(Numerators(r.matrix), (std::vector<int64_t>{1, 3}));
  // The copy keeps the common denominator, so the column reads 1/6 and 3/6.
  EXPECT_EQ(Denominator(r.matrix), 6);
}

}  // namespace
}  // namespace tabulo
