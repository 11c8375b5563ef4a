#include <gtest/gtest.h>

#include <cmath>

#include "core/matrix/entry_text.h"

namespace tabulo {
namespace {

struct EntryCase {
  const char* text;
  Status status;
  TCplx value;
};

class EntryText : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryText, ValueOrStatus) {
  TCplx out{99, 99};
  const TCplx z{1, 1};
  Status s = EvalEntryText(z, GetParam().text, out);
  EXPECT_EQ(s, GetParam().status) << GetParam().text;
  TCplx expected = s == kOk ? GetParam().value : TCplx{99, 99};  // failures leave out alone
  EXPECT_NEAR(double(out.re), double(expected.re), 1e-15) << GetParam().text;
  EXPECT_NEAR(double(out.im), double(expected.im), 1e-15) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EntryText,
    testing::Values(EntryCase{"2I+1", kOk, {1, 2}}, EntryCase{"-3.5", kOk, {-3.5L, 0}},
                    EntryCase{"(-8)^(1/3)", kOk, {1, std::sqrt(3.0L)}},
                    EntryCase{"1/0", kCannotCompute, {}}, EntryCase{"0^2", kCannotCompute, {}},
                    EntryCase{"A+2", kOk, {2, 0}},   // other letters count as 0
                    EntryCase{"Z^2", kOk, {0, 2}},   // Z is the window's value, here 1 + i
                    EntryCase{"2'+1", kOk, {1, 0}},  // a transpose gives 0
                    EntryCase{"1|3", kOk, {0, 0}},   // so does the join
                    EntryCase{"1/(2I)", kOk, {0, -0.5L}}, EntryCase{"", kNothingToDo, {}},
                    EntryCase{"1+", kInconsistent, {}}, EntryCase{"1e5", kOk, {0, 0}}));

TEST(DialogScalar, EvaluatesOverTheWorkspace) {
  TMatData m;
  ASSERT_EQ(MakeMatrix(m, mkReal, 2, 2), kOk);
  CalcLookup lookup = [&m](char c) -> const TMatData* { return c == 'M' ? &m : nullptr; };
  TCplx out{7, 7};
  EXPECT_EQ(EvalDialogScalar(lookup, "2*3-I", out), kOk);
  EXPECT_EQ(out, (TCplx{6, -1}));
  EXPECT_EQ(EvalDialogScalar(lookup, "2M", out), kOk);  // a matrix result reads as 0
  EXPECT_EQ(out, CplxZero);
  out = {7, 7};
  EXPECT_EQ(EvalDialogScalar(lookup, "X", out), kNotFound);
  EXPECT_EQ(EvalDialogScalar(lookup, "Z", out), kNotFound);  // Z is a letter here
  EXPECT_EQ(EvalDialogScalar(lookup, "1/0", out), kCannotCompute);
  EXPECT_EQ(EvalDialogScalar(lookup, "(", out), kMatrixNotFound);
  EXPECT_EQ(out, (TCplx{7, 7}));
}

}  // namespace
}  // namespace tabulo
