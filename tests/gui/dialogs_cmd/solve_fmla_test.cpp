// The Solve and formula dialogs driven through their controls.
#include <cmath>

#include "dialog_fixture.h"
#include "gui/dialogs/fmla_dlg.h"
#include "gui/dialogs/solve_dlg.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {
namespace {

using test::Click;
using test::Select;

using SolveDialog = test::DialogTest;

// Covers a system without solution, one with many, and a clash of result letters. Picture shows
// the dialog first, which the visibility checks at the end rely on.
TEST_F(SolveDialog, StoresSolutionAndKernelOrReportsAnInconsistentSystem) {
  TSolveDlg dialog(nullptr, model);
  test::Picture(dialog, "SOLVE");
  EXPECT_EQ(FromQt(dialog.windowTitle()), "M*X = B");
  EXPECT_EQ(test::SelectedLetters(dialog, {295, 296, 297, 298}), "MBXK");
  EXPECT_TRUE(ControlChecked(&dialog, 252));
  EXPECT_FALSE(ControlChecked(&dialog, 251));

  // The second row of M is twice the first, so a right side fits only if its second entry is twice
  // its first: (3, 7) fails and (3, 6) works.
  Put('M', test::RealMatrix(2, 2, {1, 2, 2, 4}));
  At(mkReal, 'M')->format.decimals = 3;
  Put('C', test::RealMatrix(2, 1, {3, 7}));
  Select(dialog, 296, 'C');
  Click(dialog, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kInconsistent});
  // An inconsistent system stores no solution.
  EXPECT_EQ(Matrix(mkReal, 'X'), nullptr);
  EXPECT_EQ(test::Selected(dialog, 296), 'C');  // the dialog keeps its selections

  Put('B', test::RealMatrix(2, 1, {3, 6}));
  Select(dialog, 296, 'B');
  test::PressEnter(dialog);
  EXPECT_TRUE(TakeErrors().empty());
  const TMatData* x = Matrix(mkReal, 'X');
  const TMatData* k = Matrix(mkReal, 'K');
  ASSERT_NE(x, nullptr);
  ASSERT_NE(k, nullptr);
  // Both rows say x + 2y = 3. With the free unknown y at 0 this gives (3, 0); the kernel takes y =
  // 1 and gets x = -2.
  EXPECT_EQ(x->at(0, 0).re, 3);
  EXPECT_EQ(x->at(1, 0).re, 0);
  EXPECT_EQ(k->cols, 1);
  EXPECT_EQ(k->at(0, 0).re, -2);
  EXPECT_EQ(k->at(1, 0).re, 1);
  EXPECT_EQ(Notes(mkReal, 'X'), "solu\xe7\xe3o");
  EXPECT_EQ(Notes(mkReal, 'K'),
            "base do n\xfa"
            "cleo");

  // "zeros" solves the homogeneous system; X and K under one letter clash with a kernel.
  Click(dialog, 251);
  // Two results cannot share the letter X. M has a kernel to store, so the request is refused and
  // the dialog stays open until it is closed by button 2.
  Select(dialog, 298, 'X');
  Click(dialog, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kInconsistent});
  EXPECT_TRUE(dialog.isVisible());
  Click(dialog, 2);
  EXPECT_FALSE(dialog.isVisible());
}

using FormulaDialog = test::DialogTest;

TEST_F(FormulaDialog, DefaultsLabelAndErrors) {
  TFmlaDlg dialog(nullptr, model);
  test::Picture(dialog, "FMLA");
  EXPECT_EQ(FromQt(dialog.windowTitle()), "f\xf3rmula");
  EXPECT_EQ(ControlText(&dialog, 231), "M(i,j) =");
  EXPECT_EQ(ControlText(&dialog, 213), "sin(i*pi/(i+j))");
  Click(dialog, 91);
  const TMatData* m = Matrix(mkReal, 'M');
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->rows, 3);
  // i and j count from 1 while at() counts from 0. The first row is therefore sin(pi/2), sin(pi/3)
  // and sin(pi/4).
  EXPECT_NEAR(double(m->at(0, 0).re), 1.0, 1e-15);
  EXPECT_NEAR(double(m->at(0, 1).re), std::sqrt(3.0) / 2, 1e-15);
  EXPECT_NEAR(double(m->at(0, 2).re), std::sqrt(0.5), 1e-15);
  EXPECT_EQ(Notes(mkReal, 'M'), " sin(i*pi/(i+j))");

  Select(dialog, 296, 'B');
  EXPECT_EQ(ControlText(&dialog, 231), "B(i,j) =");
  SetControlText(&dialog, 211, "2");
  SetControlText(&dialog, 212, "2");
  SetControlText(&dialog, 213, "i*10+j");
  Click(dialog, 91);
  const TMatData* b = Matrix(mkReal, 'B');
  ASSERT_NE(b, nullptr);
  // Row 2, column 1 gives 2 * 10 + 1; swapped indices would give 12.
  EXPECT_EQ(b->at(1, 0).re, 21);

  // No rows, 1,001,000 entries and an unclosed parenthesis. B stays selected throughout, so a
  // failure that still stored something would overwrite the 21 checked after the loop.
  struct Case {
    const char *rows, *cols, *formula;
    Status error;
  } cases[] = {{"0", "5", "i", kOutOfRange},
               {"1000", "1001", "i", kOutOfRange},
               {"2", "2", "(i+j", kMatrixNotFound}};
  for (const Case& c : cases) {
    SetControlText(&dialog, 211, c.rows);
    SetControlText(&dialog, 212, c.cols);
    SetControlText(&dialog, 213, c.formula);
    Click(dialog, 91);
    EXPECT_EQ(TakeErrors(), std::vector<Status>{c.error}) << c.rows << " " << c.formula;
  }
  EXPECT_EQ(b->at(1, 0).re, 21);  // nothing stored by a failure
}

}  // namespace
}  // namespace tabulo
