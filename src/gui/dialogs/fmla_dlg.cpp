#include "gui/dialogs/fmla_dlg.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TFmlaDlg::TFmlaDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "FMLA", model, position) {
  FillLetters(296, 'M');
  OnSelectionChange(296, [this] { FollowLetter(); });
  FollowLetter();
}

void TFmlaDlg::FollowLetter() {
  std::string label = "M(i,j) =";
  label[0] = char('A' + LetterIndex(296));
  SetControlText(this, ctl::kLabel1, label);
}

void TFmlaDlg::Create() {
  model().FormulaMatrix(LetterIndex(296), Text(211, 29), Text(212, 29), Text(213, 254));
}

}  // namespace tabulo
