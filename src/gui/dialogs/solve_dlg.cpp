/*
 * Passes four letters and one flag from the controls to the model's solver.
 */
#include "gui/dialogs/solve_dlg.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TSolveDlg::TSolveDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "SOLVE", model, position) {
  FillLetters(ctl::kList5, 'M');
  FillLetters(ctl::kList6, 'B');
  FillLetters(ctl::kList7, 'X');
  FillLetters(ctl::kList8, 'K');
  SetControlChecked(this, ctl::kRadio2, true);
}

void TSolveDlg::Create() {
  // The flag is true only while kRadio1 is checked, so a new dialog with its selections untouched
  // passes false.
  model().Solve(LetterIndex(ctl::kList5), LetterIndex(ctl::kList6), LetterIndex(ctl::kList7),
                LetterIndex(ctl::kList8), ControlChecked(this, ctl::kRadio1));
}

}  // namespace tabulo
