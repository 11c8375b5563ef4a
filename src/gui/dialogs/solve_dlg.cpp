#include "gui/dialogs/solve_dlg.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"

namespace tabulo {

TSolveDlg::TSolveDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "SOLVE", model, position) {
  FillLetters(295, 'M');
  FillLetters(296, 'B');
  FillLetters(297, 'X');
  FillLetters(298, 'K');
  SetControlChecked(this, 252, true);
}

void TSolveDlg::Create() {
  model().Solve(LetterIndex(295), LetterIndex(296), LetterIndex(297), LetterIndex(298),
                ControlChecked(this, 251));
}

}  // namespace tabulo
