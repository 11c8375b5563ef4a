/*
 * Three small dialogs that preselect their letters and, on Create, pass the current selections and
 * texts to one model function each, or to one of two in the case of TProRefDlg.
 */
#include "gui/dialogs/small_generator_dlgs.h"

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TProRefDlg::TProRefDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "PROREF", model, position) {
  FillLetters(ctl::kList5, 'A');
  FillLetters(ctl::kList6, 'M');
  // Starts with reflection, since Create takes everything but a checked kRadio1 as that.
  SetControlChecked(this, ctl::kRadio2, true);
}

void TProRefDlg::Create() {
  bool projection = ControlChecked(this, ctl::kRadio1);
  // The mode is asked at this moment, so a dialog left open across a mode switch follows the new
  // mode.
  if (model().activeMode() == 2)
    model().ProjectReflectInteger(LetterIndex(ctl::kList5), LetterIndex(ctl::kList6), projection);
  else
    model().ProjectReflect(LetterIndex(ctl::kList5), LetterIndex(ctl::kList6), projection);
}

TUniDlg::TUniDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "UNI", model, position) {
  FillLetters(ctl::kList5, 'M');
}

void TUniDlg::Create() {
  model().RandomUnimodular(Text(ctl::kEdit1, 29), LetterIndex(ctl::kList5));
}

TCopyDlg::TCopyDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "COPY", model, position) {
  FillLetters(ctl::kList6, 'A');
  FillLetters(ctl::kList5, 'C');
}

void TCopyDlg::Create() {
  // kList6 goes first here and kList5 second, the reverse of TProRefDlg::Create.
  model().CopyColumn(LetterIndex(ctl::kList6), LetterIndex(ctl::kList5), Text(ctl::kEdit1, 19));
}

}  // namespace tabulo
