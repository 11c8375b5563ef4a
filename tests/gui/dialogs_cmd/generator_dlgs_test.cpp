// The generator dialogs driven through their controls: what they store, label and show.
#include <cmath>

#include "core/numbers/bigint.h"
#include "dialog_fixture.h"
#include "gui/dialogs/new_mat_dlg.h"
#include "gui/dialogs/rotation_dlgs.h"
#include "gui/dialogs/small_generator_dlgs.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {
namespace {

using test::Click;
using test::Select;

// Helpers for reading back what a dialog stored. Both go through the fixture's Matrix(), so they
// look in the workspace of one kind only: a matrix left under the same letter in another mode is
// not seen.
class GeneratorDialogs : public test::DialogTest {
 protected:
  // The integers in storage order as decimal text, the common denominator last: a 2 x 3 matrix
  // gives seven strings. A letter without an integer matrix gives an empty list, so a failed
  // creation shows up as a mismatch and not as a crash.
  std::vector<std::string> Numerators(char letter) {
    std::vector<std::string> out;
    if (const TMatData* m = Matrix(mkInteger, letter))
      for (const TBigInt& n : m->integers) out.push_back(BigToString(n));
    return out;
  }
  // Values are given row by row and only the real parts are compared. The ASSERTs leave this
  // helper alone, not the calling test; the size check must come before the loop so that no entry
  // past the end is read.
  void ExpectReal(char letter, std::initializer_list<Real> values) {
    const TMatData* m = Matrix(mkReal, letter);
    ASSERT_NE(m, nullptr) << letter;
    ASSERT_EQ(size_t(m->count()), values.size());
    size_t i = 0;
    for (Real v : values) {
      // A tolerance, since an entry such as the cosine of 90 degrees need not come out as an exact
      // 0.
      EXPECT_NEAR(double(m->entries[i].re), double(v), 1e-15) << letter << " entry " << i;
      ++i;
    }
  }
};

TEST_F(GeneratorDialogs, NewMatrixFollowsItsChoicesAndTheMode) {
  TNewMatDlg dialog(nullptr, model);
  test::Picture(dialog, "NEWMAT");
  EXPECT_EQ(FromQt(dialog.windowTitle()), "nova matriz [real]");
  EXPECT_EQ(test::Selected(dialog, 296), 'M');
  EXPECT_TRUE(ControlChecked(&dialog, 251));

  // A diagonal matrix is square: the columns field goes away while that choice holds.
  Click(dialog, 253);
  // isHidden reads the control's own state, so the check does not depend on the dialog being on
  // the screen.
  EXPECT_TRUE(ControlById(&dialog, 212)->isHidden());
  EXPECT_TRUE(ControlById(&dialog, 232)->isHidden());
  SetControlText(&dialog, 211, "4");
  SetControlText(&dialog, 215, "1/3");
  test::PressEnter(dialog);  // Enter works "criar"
  const TMatData* d = Matrix(mkReal, 'M');
  ASSERT_NE(d, nullptr);
  // Only the 4 of field 211 sets the size; the hidden columns field takes no part.
  EXPECT_EQ(d->rows, 4);
  EXPECT_EQ(d->cols, 4);
  // The field takes an expression: "1/3" is worked out, not cut at the slash.
  EXPECT_NEAR(double(d->at(3, 3).re), 1.0 / 3, 1e-15);
  EXPECT_EQ(d->at(0, 1).re, 0);
  EXPECT_EQ(Notes(mkReal, 'M'), "diagonal");

  Click(dialog, 252);
  EXPECT_FALSE(ControlById(&dialog, 212)->isHidden());
  SetControlText(&dialog, 211, "2");
  // Equal bounds make the random matrix predictable: each entry drawn between 5 and 5 must be 5.
  SetControlText(&dialog, 213, "5");
  SetControlText(&dialog, 214, "5");
  Select(dialog, 296, 'R');
  Click(dialog, 91);
  const TMatData* r = Matrix(mkReal, 'R');
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->count(), 6);  // columns as typed last: 3
  for (const TCplx& e : r->entries) EXPECT_EQ(e.re, 5);
  EXPECT_EQ(Notes(mkReal, 'R'), "aleat\xf3ria (5,5)");
  // Now the lower bound 5 lies above the upper bound 4, which is refused.
  SetControlText(&dialog, 214, "4");
  Click(dialog, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kInconsistent});

  // Into integer mode: the integer presets and caption; out of it: the real presets again.
  model.SwitchMode(2);
  // No frame is present to pass the change on, so the test tells the dialog itself, with the old
  // mode first and the new one second. The model has to be switched before, as the frame's dialogs
  // would find it. Modes are 0 real, 1 complex and 2 integer.
  dialog.ModeChanged(0, 2);
  EXPECT_EQ(FromQt(dialog.windowTitle()), "nova matriz [inteira]");
  EXPECT_EQ(ControlText(&dialog, 213), "1");
  EXPECT_EQ(ControlText(&dialog, 214), "10");
  EXPECT_EQ(ControlText(&dialog, 215), "1");
  Click(dialog, 251);
  Click(dialog, 91);
  // 2 x 3 zeros over the denominator 1, in the integer workspace.
  EXPECT_EQ(Numerators('R'), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "1"}));
  // Typed in integer mode, this 7 must not survive the change to complex, where the field goes
  // back to its preset 0.0.
  SetControlText(&dialog, 213, "7");
  model.SwitchMode(1);
  dialog.ModeChanged(2, 1);
  EXPECT_EQ(FromQt(dialog.windowTitle()), "nova matriz [complexa]");
  EXPECT_EQ(ControlText(&dialog, 213), "0.0");
  SetControlText(&dialog, 213, "0.5");
  model.SwitchMode(0);
  dialog.ModeChanged(1, 0);
  EXPECT_EQ(ControlText(&dialog, 213), "0.5");  // kept between real and complex
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(GeneratorDialogs, RotationsByTheirFieldsOrByAnAxisMatrix) {
  TRot2Dlg rot2(nullptr, model);
  test::Picture(rot2, "ROT2D");
  EXPECT_EQ(ControlText(&rot2, 214), "60.0");
  // At 90 degrees the cosine is 0 and the sine 1, so the rows are (0, -1) and (1, 0).
  SetControlText(&rot2, 214, "90");
  Click(rot2, 91);
  ExpectReal('M', {0, -1, 1, 0});
  EXPECT_EQ(Notes(mkReal, 'M'), "rota\xe7\xe3o 2D");

  TRot3Dlg rot3(nullptr, model);
  test::Picture(rot3, "ROT3D");
  EXPECT_TRUE(ControlById(&rot3, 295)->isHidden());
  // The axis (0, 0, 1) turns the first two coordinates as the 2D case does and leaves the third
  // alone, hence the final 1.
  SetControlText(&rot3, 211, "0");
  SetControlText(&rot3, 212, "0");
  SetControlText(&rot3, 213, "1");
  SetControlText(&rot3, 214, "90");
  Select(rot3, 296, 'R');
  Click(rot3, 91);
  ExpectReal('R', {0, -1, 0, 1, 0, 0, 0, 0, 1});
  EXPECT_EQ(Notes(mkReal, 'R'), "rota\xe7\xe3o 3D");

  // "matriz" takes the axis from a letter and hides the component fields.
  Click(rot3, 252);
  EXPECT_FALSE(ControlById(&rot3, 295)->isHidden());
  for (int id : {211, 212, 213, 233, 234, 235}) EXPECT_TRUE(ControlById(&rot3, id)->isHidden());
  // The list already stands at A, so no selection is needed. A zero vector gives no direction for
  // the axis, and its length cannot be divided by.
  Put('A', test::RealMatrix(3, 1, {0, 0, 0}));
  Click(rot3, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kDivisionByZero});
  // Nothing was stored under Q: a missing axis is told apart from a zero one.
  Select(rot3, 295, 'Q');
  Click(rot3, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kMatrixNotFound});
  Click(rot3, 251);
  EXPECT_TRUE(ControlById(&rot3, 295)->isHidden());
  EXPECT_FALSE(ControlById(&rot3, 211)->isHidden());
}

TEST_F(GeneratorDialogs, PythagoreanRotationFromPresetsAndFromLetters) {
  model.SwitchMode(2);
  TIRot3Dlg dialog(nullptr, model);
  test::Picture(dialog, "IROT3D");
  EXPECT_EQ(test::Selected(dialog, 295), 'A');
  EXPECT_EQ(test::Selected(dialog, 296), 'K');
  EXPECT_EQ(test::Selected(dialog, 297), 'M');
  Click(dialog, 91);
  // Nine numerators, then the denominator 245. The axis (3, 6, -2) has length 7 and the pair (4,
  // 3) has hypotenuse 5, so the cosine is 4/5, the sine 3/5 and the denominator 49 * 5. The first
  // entry is 4/5 + 1/5 * 9/49 = 205/245.
  const std::vector<std::string> preset = {"205", "60",   "120", "-24", "232",
                                           "-75", "-132", "51",  "200", "245"};
  EXPECT_EQ(Numerators('M'), preset);
  EXPECT_EQ(Notes(mkInteger, 'M'), "rota\xe7\xe3o 3D");

  // The same data from column vectors: each pair switches its own fields and list.
  Put('A', test::IntegerMatrix(3, 1, {3, 6, -2}));
  Put('K', test::IntegerMatrix(2, 1, {4, 3}));
  Click(dialog, 252);
  // Only the axis has moved to a letter so far; the angle pair is still typed until 254 is
  // clicked.
  EXPECT_FALSE(ControlById(&dialog, 295)->isHidden());
  EXPECT_TRUE(ControlById(&dialog, 296)->isHidden());
  EXPECT_FALSE(ControlById(&dialog, 214)->isHidden());
  Click(dialog, 254);
  EXPECT_FALSE(ControlById(&dialog, 296)->isHidden());
  EXPECT_TRUE(ControlById(&dialog, 214)->isHidden());
  Select(dialog, 297, 'N');
  Click(dialog, 91);
  EXPECT_EQ(Numerators('N'), preset);
  SetControlText(&dialog, 214, "1");  // hidden fields are not read
  Select(dialog, 296, 'Z');
  Click(dialog, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kMatrixNotFound});
}

TEST_F(GeneratorDialogs, ProjectionReflectionInTheModesWorkspace) {
  TProRefDlg dialog(nullptr, model);
  test::Picture(dialog, "PROREF");
  EXPECT_EQ(FromQt(dialog.windowTitle()),
            "proje\xe7"
            "ao | reflexao");
  EXPECT_TRUE(ControlChecked(&dialog, 252));
  Put('A', test::RealMatrix(2, 1, {1, 1}));
  Click(dialog, 91);
  // For v = (1, 1) the reflection is I - 2vv'/(v'v), which swaps the coordinates and their signs.
  ExpectReal('M', {0, -1, -1, 0});
  EXPECT_EQ(Notes(mkReal, 'M'), "reflex\xe3o");
  Click(dialog, 251);
  Click(dialog, 91);
  // The projection takes vv'/(v'v) away once instead of twice, leaving 1 - 1/2 on the diagonal and
  // -1/2 beside it.
  ExpectReal('M', {0.5, -0.5, -0.5, 0.5});
  EXPECT_EQ(Notes(mkReal, 'M'), "proje\xe7\xe3o");

  // ModeChanged is not called here: the click alone must find the integer workspace through the
  // model. The choice of projection stays from before, so the same matrix comes out as 1, -1, -1,
  // 1 over 2.
  model.SwitchMode(2);
  Put('A', test::IntegerMatrix(2, 1, {1, 1}));
  Click(dialog, 91);
  EXPECT_EQ(Numerators('M'), (std::vector<std::string>{"1", "-1", "-1", "1", "2"}));
  Put('B', test::IntegerMatrix(2, 2, {1, 1, 1, 1}));
  Select(dialog, 295, 'B');
  Click(dialog, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kInconsistent});
}

TEST_F(GeneratorDialogs, UnimodularAndCopyColumn) {
  model.SwitchMode(2);
  TUniDlg uni(nullptr, model);
  test::Picture(uni, "UNI");
  EXPECT_EQ(FromQt(uni.windowTitle()), "unit\xe1ria");
  SetControlText(&uni, 211, "5");
  Click(uni, 91);
  std::vector<std::string> u = Numerators('M');
  // 5 * 5 entries and the denominator. The entries are random, so the test checks only their
  // number and that none is zero.
  ASSERT_EQ(u.size(), 26u);
  for (const std::string& n : u) EXPECT_NE(n, "0");
  EXPECT_EQ(Notes(mkInteger, 'M'), "unit\xe1ria aleat\xf3ria");
  SetControlText(&uni, 211, "21");
  Click(uni, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kOutOfRange});

  model.SwitchMode(0);
  TCopyDlg copy(nullptr, model);
  test::Picture(copy, "COPY");
  EXPECT_EQ(test::Selected(copy, 296), 'A');
  EXPECT_EQ(test::Selected(copy, 295), 'C');
  Put('A', test::RealMatrix(4, 2, {1, 2, 3, 4, 5, 6, 7, 8}));
  // A has two columns: 3 lies past the last one and 0 is no column number, and each gets its own
  // error. The valid 2 comes last, so that C holds its result after the loop.
  struct Case {
    const char* column;
    std::vector<Status> errors;
  } cases[] = {{"3", {kNothingToShow}}, {"0", {kOutOfRange}}, {"2", {}}};
  for (const Case& c : cases) {
    SetControlText(&copy, 211, c.column);
    Click(copy, 91);
    EXPECT_EQ(TakeErrors(), c.errors) << c.column;
  }
  ExpectReal('C', {2, 4, 6, 8});
  EXPECT_EQ(Notes(mkReal, 'C'), "coluna #2");
}

}  // namespace
}  // namespace tabulo
