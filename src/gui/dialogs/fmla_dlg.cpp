/*
 * Collects a target letter, two short texts and a formula from the controls and hands them to the
 * model, while a label follows the chosen letter.
 */
#include "gui/dialogs/fmla_dlg.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TFmlaDlg::TFmlaDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "FMLA", model, position) {
  FillLetters(ctl::kList6, 'M');
  OnSelectionChange(ctl::kList6, [this] { FollowLetter(); });
  FollowLetter();
}

void TFmlaDlg::FollowLetter() {
  std::string label = "M(i,j) =";
  // Only the first character changes: index 2 turns the text into "C(i,j) =".
  label[0] = char('A' + LetterIndex(ctl::kList6));
  SetControlText(this, ctl::kLabel1, label);
}

void TFmlaDlg::Create() {
  model().FormulaMatrix(LetterIndex(ctl::kList6), Text(ctl::kEdit1, 29), Text(ctl::kEdit2, 29),
                        Text(ctl::kEdit3, 254));
}

}  // namespace tabulo
