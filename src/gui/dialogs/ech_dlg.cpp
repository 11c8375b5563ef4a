#include "gui/dialogs/ech_dlg.h"

#include "app/frame/mat_frame.h"

namespace tabulo {
namespace {

constexpr int32_t kToTheEnd = 2147483646;

}  // namespace

TEchDlg::TEchDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TDisplayDlg(parent, "ECH", model, model.echelonDisplay(), position) {
  FillLetters(295, 'M');
  FillLetters(296, 'E');
  OnSelectionChange(295, [this] { counter_ = -1; });
}

// "final" leaves the counter, so "passos" goes on from where it stood.
void TEchDlg::Create() {
  model().EchelonStep(LetterIndex(295), kToTheEnd);
}

void TEchDlg::Restart() {
  counter_ = -1;
  model().EchelonStep(LetterIndex(295), kToTheEnd);
}

void TEchDlg::Command(int id) {
  // A missing matrix or an open edit leave the display as it was, without a message.
  switch (id) {
    case 654:
      model().EchelonStep(LetterIndex(295), counter_ + 1);
      ++counter_;
      return;
    case 655:
      model().EchelonStep(LetterIndex(295), 0);
      counter_ = 0;
      return;
    case 58:
      model().SaveEchelonDisplay(LetterIndex(296));
      return;
    default:
      TDisplayDlg::Command(id);
  }
}

}  // namespace tabulo
