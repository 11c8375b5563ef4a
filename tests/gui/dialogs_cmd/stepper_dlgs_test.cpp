// Linear programming, the echelon stepper and the row operations through their dialogs: the
// step counters, the display documents and the undo button.
#include "dialog_fixture.h"
#include "gui/dialogs/ech_dlg.h"
#include "gui/dialogs/lp_dlg.h"
#include "gui/dialogs/oper_dlg.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {
namespace {

using test::Click;
using test::Select;

class StepperDialogs : public test::DialogTest {
 protected:
  bool Highlighted(const MatrixDocument& d, int row, int col) {
    return d.highlightRow == row && d.highlightColumn == col;
  }
  bool NoHighlight(const MatrixDocument& d) { return d.highlightRow < 0 || d.highlightColumn < 0; }
  std::vector<Real> Entries(const MatrixDocument& d) {
    std::vector<Real> out;
    for (const TCplx& e : d.matrix().entries) out.push_back(e.re);
    return out;
  }
};

// Maximise 3x + 2y subject to x + y <= 4, x + 3y <= 6.
TEST_F(StepperDialogs, LinearProgrammingStepsAndFinishes) {
  Put('F', test::RealMatrix(1, 2, {3, 2}));
  Put('M', test::RealMatrix(2, 2, {1, 1, 1, 3}));
  Put('B', test::RealMatrix(2, 1, {4, 6}));
  TLPDlg dialog(nullptr, model);
  test::Picture(dialog, "LINPRO");
  const MatrixDocument& lp = model.lpDisplay();
  EXPECT_EQ(test::SelectedLetters(dialog, {295, 297, 296, 298}), "FMBX");
  EXPECT_FALSE(ControlById(&dialog, 238)->isHidden());
  EXPECT_TRUE(ControlById(&dialog, 239)->isHidden());
  EXPECT_EQ(dialog.stepCounter(), -1);

  // The initial tableau without highlight, the chosen pivot, then the pivot performed with
  // the same cell still highlighted, then the end.
  Click(dialog, 654);
  EXPECT_EQ(dialog.stepCounter(), 0);
  EXPECT_EQ(lp.matrix().rows, 3);
  EXPECT_EQ(lp.matrix().cols, 5);
  EXPECT_TRUE(NoHighlight(lp));
  EXPECT_EQ(lp.title, "maximizar F*X [ M*X <= B ]");
  Click(dialog, 654);
  EXPECT_EQ(dialog.stepCounter(), 1);
  EXPECT_TRUE(Highlighted(lp, 0, 0));
  EXPECT_EQ(lp.matrix().at(1, 0).re, 1);
  Click(dialog, 654);
  EXPECT_EQ(dialog.stepCounter(), 2);
  EXPECT_TRUE(Highlighted(lp, 0, 0));
  EXPECT_EQ(lp.matrix().at(1, 0).re, 0);
  Click(dialog, 654);
  EXPECT_EQ(dialog.stepCounter(), -1);
  EXPECT_EQ(lp.title, "F*X = 12.000000 [ maximizar; M*X <= B ]");
  EXPECT_EQ(Entries(lp), (std::vector<Real>{4, 0}));
  EXPECT_TRUE(NoHighlight(lp));

  // "renomear", a new selection and a radio click start over; an error leaves the counter.
  Click(dialog, 654);
  Click(dialog, 654);
  EXPECT_EQ(dialog.stepCounter(), 1);
  Click(dialog, 655);
  EXPECT_EQ(dialog.stepCounter(), -1);
  Click(dialog, 654);
  Select(dialog, 298, 'Y');
  EXPECT_EQ(dialog.stepCounter(), -1);
  Click(dialog, 654);
  At(mkReal, 'F')->editing = true;
  Click(dialog, 654);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kNoText111});
  EXPECT_EQ(dialog.stepCounter(), 0);
  At(mkReal, 'F')->editing = false;
  Click(dialog, 252);
  EXPECT_EQ(dialog.stepCounter(), -1);
  EXPECT_TRUE(ControlById(&dialog, 238)->isHidden());
  EXPECT_FALSE(ControlById(&dialog, 239)->isHidden());
  Click(dialog, 251);

  // "achar X" runs to the end; "salvar como" stores the display.
  Click(dialog, 91);
  EXPECT_EQ(dialog.stepCounter(), -1);
  Click(dialog, 58);
  ASSERT_NE(Matrix(mkReal, 'Y'), nullptr);
  EXPECT_EQ(Matrix(mkReal, 'Y')->at(0, 0).re, 4);
  EXPECT_EQ(Notes(mkReal, 'Y'), "dados de prog linear");
  Select(dialog, 296, 'F');  // C with the wrong shape
  Click(dialog, 91);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kIncompatible});

  // "fechar" hides the dialog and the display.
  model.lpDisplay().hidden = false;
  Click(dialog, 2);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(model.lpDisplay().hidden);
}

TEST_F(StepperDialogs, EchelonPassosReplaysOneStepPerClick) {
  Put('M', test::RealMatrix(2, 2, {0, 2, 3, 4}));
  TEchDlg dialog(nullptr, model);
  test::Picture(dialog, "ECH");
  const MatrixDocument& ech = model.echelonDisplay();
  struct Step {
    int row, col;  // the highlighted pivot, -1 for none
    std::vector<Real> entries;
  } steps[] = {
      {-1, -1, {0, 2, 3, 4}},       // 0: unchanged
      {1, 0, {0, 2, 3, 4}},         // 1: the pivot 3
      {0, 0, {3, 4, 0, 2}},         // 2: rows swapped
      {0, 0, {1, 4.0L / 3, 0, 2}},  // 3: row 1 divided by 3
      {0, 0, {1, 4.0L / 3, 0, 2}},  // 4: row 2 already 0 in column 1, still a step
      {1, 1, {1, 4.0L / 3, 0, 2}},  // 5: the pivot 2
      {1, 1, {1, 4.0L / 3, 0, 1}},  // 6: row 2 divided by 2
      {-1, -1, {1, 0, 0, 1}},       // 7: the identity, no highlight
  };
  for (size_t k = 0; k < std::size(steps); ++k) {
    Click(dialog, 654);
    EXPECT_EQ(dialog.stepCounter(), int(k));
    if (steps[k].row < 0)
      EXPECT_TRUE(NoHighlight(ech)) << k;
    else
      EXPECT_TRUE(Highlighted(ech, steps[k].row, steps[k].col)) << k;
    std::vector<Real> e = Entries(ech);
    ASSERT_EQ(e.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(double(e[i]), double(steps[k].entries[i]), 1e-15);
  }
  EXPECT_EQ(ech.title, "M --> forma escada");

  // "renomear" shows the matrix and counts from 0; "final" leaves the counter.
  Click(dialog, 655);
  EXPECT_EQ(dialog.stepCounter(), 0);
  EXPECT_EQ(Entries(ech), (std::vector<Real>{0, 2, 3, 4}));
  Click(dialog, 91);
  EXPECT_EQ(Entries(ech), (std::vector<Real>{1, 0, 0, 1}));
  EXPECT_EQ(dialog.stepCounter(), 0);
  Click(dialog, 654);
  EXPECT_TRUE(Highlighted(ech, 1, 0));
  Click(dialog, 58);
  ASSERT_NE(Matrix(mkReal, 'E'), nullptr);
  EXPECT_EQ(Notes(mkReal, 'E'), "forma escada");

  // Another matrix starts over; a missing one changes nothing and says nothing.
  Select(dialog, 295, 'Q');
  EXPECT_EQ(dialog.stepCounter(), -1);
  Click(dialog, 654);
  EXPECT_TRUE(Highlighted(ech, 1, 0));
  EXPECT_TRUE(TakeErrors().empty());
  Click(dialog, 2);
  EXPECT_TRUE(model.echelonDisplay().hidden);
}

TEST_F(StepperDialogs, OperationsWithUndo) {
  Put('M', test::RealMatrix(2, 2, {1, 2, 3, 4}));
  TOperDlg dialog(nullptr, model);
  test::Picture(dialog, "OPER");
  const MatrixDocument& ops = model.opsDisplay();
  EXPECT_EQ(ControlText(&dialog, 241), "X linha");
  EXPECT_EQ(ControlText(&dialog, 243), "linhas");
  EXPECT_EQ(ControlText(&dialog, 660), "adicionar \xe0 linha");
  EXPECT_FALSE(ControlById(&dialog, 98)->isEnabled());

  Click(dialog, 655);
  EXPECT_EQ(Entries(ops), (std::vector<Real>{1, 2, 3, 4}));
  SetControlText(&dialog, 211, "2");
  Click(dialog, 661);  // row 1 times 2
  EXPECT_EQ(Entries(ops), (std::vector<Real>{2, 4, 3, 4}));
  EXPECT_TRUE(ControlById(&dialog, 98)->isEnabled());
  SetControlText(&dialog, 211, "1.5");
  Click(dialog, 660);  // row 2 += 1.5 row 1
  EXPECT_EQ(Entries(ops), (std::vector<Real>{2, 4, 6, 10}));

  Click(dialog, 252);
  EXPECT_EQ(ControlText(&dialog, 241), "X coluna");
  EXPECT_EQ(ControlText(&dialog, 243), "colunas");
  EXPECT_EQ(ControlText(&dialog, 660), "adicionar \xe0 coluna");
  Click(dialog, 610);  // columns 1 and 2 swapped
  EXPECT_EQ(Entries(ops), (std::vector<Real>{4, 2, 10, 6}));
  SetControlText(&dialog, 211, "0");
  Click(dialog, 661);  // a zero factor records nothing
  EXPECT_EQ(Entries(ops), (std::vector<Real>{4, 2, 10, 6}));
  SetControlText(&dialog, 214, "3");
  SetControlText(&dialog, 215, "3");
  Click(dialog, 610);
  SetControlText(&dialog, 214, "1");
  SetControlText(&dialog, 215, "1");
  Click(dialog, 610);
  EXPECT_EQ(TakeErrors(), (std::vector<Status>{kOutOfRange, kNothingToDo}));

  for (int i = 0; i < 3; ++i) Click(dialog, 98);
  EXPECT_EQ(Entries(ops), (std::vector<Real>{1, 2, 3, 4}));
  EXPECT_FALSE(ControlById(&dialog, 98)->isEnabled());
  EXPECT_EQ(Entries(*At(mkReal, 'M')), (std::vector<Real>{1, 2, 3, 4}));

  Select(dialog, 291, 'Q');
  Click(dialog, 655);
  EXPECT_EQ(TakeErrors(), std::vector<Status>{kMatrixNotFound});
  Click(dialog, 2);
  EXPECT_TRUE(model.opsDisplay().hidden);
}

}  // namespace
}  // namespace tabulo
