#include "gui/dialogs/solve_dlg.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TSolveDlg::TSolveDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "SOLVE", model, position) {
  FillLetters(295, 'M');
  FillLetters(296, 'B');
  FillLetters(297, 'X');
  FillLetters(298, 'K');
  SetControlChecked(this, ctl::kRadio2, true);
}

void TSolveDlg::Create() {
  model().Solve(LetterIndex(295), LetterIndex(296), LetterIndex(297), LetterIndex(298),
                ControlChecked(this, ctl::kRadio1));
}

}  // namespace tabulo
