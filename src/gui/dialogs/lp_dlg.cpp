/*
 * Runs a linear program on the model, whole or step by step. Both ways go through Run, which reads
 * the letters and the goal from the controls at each call, so no copy of them can go stale.
 * counter_ links the clicks: each step passes a budget of counter_ + 1.
 */
#include "gui/dialogs/lp_dlg.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TLPDlg::TLPDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TDisplayDlg(parent, "LINPRO", model, model.lpDisplay(), position) {
  FillLetters(ctl::kList5, 'F');
  FillLetters(ctl::kList7, 'M');
  FillLetters(ctl::kList6, 'B');
  FillLetters(ctl::kList8, 'X');
  SetControlChecked(this, ctl::kRadio1, true);
  for (int id : {ctl::kList5, ctl::kList6, ctl::kList7, ctl::kList8})
    OnSelectionChange(id, [this] { SelectionChanged(); });
  for (int id : {ctl::kRadio1, ctl::kRadio2}) OnClick(id, [this] { SelectionChanged(); });
  SelectionChanged();
}

void TLPDlg::SelectionChanged() {
  bool maximise = ControlChecked(this, ctl::kRadio1);
  ShowControl(this, ctl::kLabel8, maximise);
  ShowControl(this, ctl::kLabel9, !maximise);
  counter_ = -1;
}

int TLPDlg::Run(int64_t budget) {
  return model().LinearProgram(LetterIndex(ctl::kList5), LetterIndex(ctl::kList7),
                               LetterIndex(ctl::kList6), budget,
                               ControlChecked(this, ctl::kRadio1));
}

void TLPDlg::Create() {
  Run(MatFrame::kStepsToTheEnd);
  counter_ = -1;
}

void TLPDlg::Command(int id) {
  switch (id) {
    case ctl::kSteps: {
      // The first click after a reset passes budget 0, the next 1. Widening before the addition
      // keeps the sum from overflowing int.
      int r = Run(int64_t(counter_) + 1);
      // A positive result changes nothing, so the next click repeats the same budget.
      if (r < 0) counter_ = -1;
      if (r == 0) ++counter_;
      return;
    }
    case ctl::kRename:
      counter_ = -1;
      return;
    case ctl::kSaveAs:
      model().SaveLPDisplay(LetterIndex(ctl::kList8));
      return;
    default:
      TDisplayDlg::Command(id);
  }
}

}  // namespace tabulo
