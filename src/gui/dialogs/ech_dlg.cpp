#include "gui/dialogs/ech_dlg.h"

#include "app/frame/mat_frame.h"
#include "resources/named_ids.h"

namespace tabulo {

TEchDlg::TEchDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TDisplayDlg(parent, "ECH", model, model.echelonDisplay(), position) {
  FillLetters(ctl::kList5, 'M');
  FillLetters(ctl::kList6, 'E');
  OnSelectionChange(ctl::kList5, [this] { counter_ = -1; });
}

// "final" leaves the counter, so "passos" goes on from where it stood.
void TEchDlg::Create() {
  model().EchelonStep(LetterIndex(ctl::kList5), MatFrame::kStepsToTheEnd);
}

void TEchDlg::Restart() {
  counter_ = -1;
  model().EchelonStep(LetterIndex(ctl::kList5), MatFrame::kStepsToTheEnd);
}

void TEchDlg::Command(int id) {
  // A missing matrix or an open edit leave the display as it was, without a message.
  switch (id) {
    case ctl::kSteps:
      // A stopped replay leaves the display, and so the counter, where they were.
      if (model().EchelonStep(LetterIndex(ctl::kList5), counter_ + 1) != kStopped) ++counter_;
      return;
    case ctl::kRename:
      model().EchelonStep(LetterIndex(ctl::kList5), 0);
      counter_ = 0;
      return;
    case ctl::kSaveAs:
      model().SaveEchelonDisplay(LetterIndex(ctl::kList6));
      return;
    default:
      TDisplayDlg::Command(id);
  }
}

}  // namespace tabulo
