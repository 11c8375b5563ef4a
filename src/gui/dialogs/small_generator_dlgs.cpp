#include "gui/dialogs/small_generator_dlgs.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TProRefDlg::TProRefDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "PROREF", model, position) {
  FillLetters(295, 'A');
  FillLetters(296, 'M');
  SetControlChecked(this, ctl::kRadio2, true);
}

void TProRefDlg::Create() {
  bool projection = ControlChecked(this, ctl::kRadio1);
  if (model().activeMode() == 2)
    model().ProjectReflectInteger(LetterIndex(295), LetterIndex(296), projection);
  else
    model().ProjectReflect(LetterIndex(295), LetterIndex(296), projection);
}

TUniDlg::TUniDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "UNI", model, position) {
  FillLetters(295, 'M');
}

void TUniDlg::Create() {
  model().RandomUnimodular(Text(211, 29), LetterIndex(295));
}

TCopyDlg::TCopyDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "COPY", model, position) {
  FillLetters(296, 'A');
  FillLetters(295, 'C');
}

void TCopyDlg::Create() {
  model().CopyColumn(LetterIndex(296), LetterIndex(295), Text(211, 19));
}

}  // namespace tabulo
