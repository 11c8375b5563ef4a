#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/matrix/entry_text.h"

namespace tabulo {
namespace {

constexpr TCplx kUntouched{99, 99};

struct EntryCase {
  const char* text;
  Status status;
  TCplx value;
};

class EntryText : public testing::TestWithParam<EntryCase> {};

// A fractional power takes the principal root: (-8)^(1/3) has size 2 and angle 60 degrees, so it
// is 1 + sqrt(3)i and not -2. The text 1e is 1 times the letter E and parses, giving
// kCannotCompute; 1e+ lacks an operand and gives kInconsistent.
TEST_P(EntryText, ValueOrStatus) {
  TCplx out = kUntouched;
  const TCplx z{1, 1};
  Status s = EvalEntryText(z, GetParam().text, out);
  EXPECT_EQ(s, GetParam().status) << GetParam().text;
  TCplx expected = s == kOk ? GetParam().value : kUntouched;  // failures leave out alone
  // The tolerance is absolute up to size 1 and grows with the value beyond it: for 2E5I it is
  // 2e-10.
  double tol =
      1e-15 * std::max(1.0, std::fabs(double(expected.re)) + std::fabs(double(expected.im)));
  EXPECT_NEAR(double(out.re), double(expected.re), tol) << GetParam().text;
  EXPECT_NEAR(double(out.im), double(expected.im), tol) << GetParam().text;
}

// Numbers in exponent form are one number, read as the C library reads them; letters other
// than I and Z, joins and transposes give no number.
INSTANTIATE_TEST_SUITE_P(
    Texts, EntryText,
    testing::Values(EntryCase{"2I+1", kOk, {1, 2}}, EntryCase{"-3.5", kOk, {-3.5L, 0}},
                    EntryCase{"(-8)^(1/3)", kOk, {1, std::sqrt(3.0L)}},
                    EntryCase{"1/(2I)", kOk, {0, -0.5L}},
                    EntryCase{"Z^2", kOk, {0, 2}},  // Z is the window's value, here 1 + i
                    EntryCase{"1e5", kOk, {1e5L, 0}}, EntryCase{"1.5E+03", kOk, {1500, 0}},
                    EntryCase{"2.5e-3", kOk, {2.5e-3L, 0}}, EntryCase{"-1E5*2", kOk, {-2e5L, 0}},
                    EntryCase{".5e1+1e-5", kOk, {5.00001L, 0}}, EntryCase{"2E5I", kOk, {0, 2e5L}},
                    EntryCase{"1.2.3", kOk, {1.2L, 0}}, EntryCase{"1/0", kCannotCompute, {}},
                    EntryCase{"0^2", kCannotCompute, {}}, EntryCase{"A+2", kCannotCompute, {}},
                    EntryCase{"abc", kCannotCompute, {}},
                    EntryCase{"2E", kCannotCompute, {}},  // 2 times the letter E
                    EntryCase{"1e", kCannotCompute, {}}, EntryCase{"E5", kCannotCompute, {}},
                    EntryCase{"1e99999", kCannotCompute, {}},  // no finite number
                    EntryCase{"2'+1", kCannotCompute, {}}, EntryCase{"1|3", kCannotCompute, {}},
                    EntryCase{"", kNothingToDo, {}}, EntryCase{"1+", kInconsistent, {}},
                    EntryCase{"1e+", kInconsistent, {}}));

// Exact readings of integer-mode entries: the value in lowest terms, the denominator positive.
TEST(ExactEntryText, ValueOrStatus) {
  const struct {
    const char* text;
    Status status;
    const char* numerator;
    const char* denominator;
  } cases[] = {
      {"1.5", kOk, "3", "2"},
      {"2/3", kOk, "2", "3"},
      {"1e3", kOk, "1000", "1"},
      {"-2.5e-3", kOk, "-1", "400"},
      {"0.1+0.2", kOk, "3", "10"},
      {"1/3+1/6", kOk, "1", "2"},
      {"4/-6", kOk, "-2", "3"},
      {"(2/3)^3", kOk, "8", "27"},
      {"2^-2", kOk, "1", "4"},
      {"10^30", kOk, "1000000000000000000000000000000", "1"},
      {"1.25E+1", kOk, "25", "2"},
      {"--12", kOk, "12", "1"},
      {"007", kOk, "7", "1"},
      {"0^0", kOk, "1", "1"},
      {"1^99999999", kOk, "1", "1"},
      {"0.000", kOk, "0", "1"},
      {"0^-1", kCannotCompute, "", ""},
      {"1/0", kCannotCompute, "", ""},
      {"1/(1-1)", kCannotCompute, "", ""},
      {"2^(1/2)", kCannotCompute, "", ""},
      {"I", kCannotCompute, "", ""},
      {"Z", kCannotCompute, "", ""},
      {"12a34", kCannotCompute, "", ""},
      {"2'", kCannotCompute, "", ""},
      {"1|2", kCannotCompute, "", ""},
      {"1e123456", kOutOfRange, "", ""},
      {"2^123456789", kOutOfRange, "", ""},
      {"2^99999999", kNoMemory, "", ""},  // far beyond the size of a big integer
      {"", kNothingToDo, "", ""},
      {"(1", kMatrixNotFound, "", ""},
      {"1,5", kNotUnderstood, "", ""},
  };
  for (const auto& c : cases) {
    TBigInt n, d;
    // Preset anew for each case, so that a failure which wrote to either number would show.
    BigFromInt(n, 99);
    BigFromInt(d, 99);
    EXPECT_EQ(EvalExactEntryText(c.text, n, d), c.status) << c.text;
    EXPECT_EQ(BigToString(n), c.status == kOk ? c.numerator : "99") << c.text;
    EXPECT_EQ(BigToString(d), c.status == kOk ? c.denominator : "99") << c.text;
  }
}

TEST(DialogScalar, EvaluatesOverTheWorkspace) {
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkReal, 2, 2), kOk);
  // Only M and E exist in this workspace, and both lead to the same 2 x 2 matrix.
  CalcLookup lookup = [&m](char c) -> const TMatData* {
    return c == 'M' || c == 'E' ? &m : nullptr;
  };
  TCplx out = kUntouched;
  EXPECT_EQ(EvalDialogScalar(lookup, "2*3-I", out), kOk);
  EXPECT_EQ(out, (TCplx{6, -1}));
  // One number even with a matrix E in the workspace.
  EXPECT_EQ(EvalDialogScalar(lookup, "1.5E+03", out), kOk);
  EXPECT_EQ(out, (TCplx{1500, 0}));
  EXPECT_EQ(EvalDialogScalar(lookup, "-2.5e-3", out), kOk);
  EXPECT_EQ(out, (TCplx{-2.5e-3L, 0}));
  // Set back once after the successes; the check at the end then covers all the failures from here
  // on.
  out = kUntouched;
  // The result has to be a scalar, so even M-M is refused, although its entries are all zero.
  for (const char* matrix : {"2M", "M", "E", "M-M"})
    EXPECT_EQ(EvalDialogScalar(lookup, matrix, out), kCannotCompute) << matrix;
  EXPECT_EQ(EvalDialogScalar(lookup, "X", out), kNotFound);
  EXPECT_EQ(EvalDialogScalar(lookup, "Z", out), kNotFound);  // Z is a letter here
  // The missing X is met during evaluation and reported as such, before the kind of the result
  // could matter.
  EXPECT_EQ(EvalDialogScalar(lookup, "X+M", out), kNotFound);
  EXPECT_EQ(EvalDialogScalar(lookup, "1/0", out), kCannotCompute);
  EXPECT_EQ(EvalDialogScalar(lookup, "1e99999", out), kCannotCompute);
  EXPECT_EQ(EvalDialogScalar(lookup, "(", out), kMatrixNotFound);
  EXPECT_EQ(out, kUntouched);
}

}  // namespace
}  // namespace tabulo
