/*
 * Gathers the content choice, the target letter and five text fields into one request for the
 * model. The radio buttons decide whether the columns field is visible, and the mode decides the
 * caption and the number presets. The constructor applies the starting mode itself; later switches
 * arrive through ModeChanged.
 */
#include "gui/dialogs/new_mat_dlg.h"

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr int kFirstChoice = ctl::kRadio1;  // "zeros" ... 255 "colunas de probabilidades"
constexpr int kChoices = 5;
constexpr size_t kFieldLength = 29;

}  // namespace

TNewMatDlg::TNewMatDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "NEWMAT", model, position) {
  FillLetters(ctl::kList6, 'M');
  SetControlChecked(this, kFirstChoice, true);
  // Relies on the five radio ids being consecutive, as Choice does when it turns a button into an
  // index.
  for (int id = kFirstChoice; id < kFirstChoice + kChoices; ++id)
    OnClick(id, [this] { ShowColumnsField(); });
  int mode = model.activeMode();
  // In the other modes the fields keep the texts they already hold.
  if (mode == 2) SetPresets(true);
  SetCaption(mode);
  ShowColumnsField();
}

void TNewMatDlg::ModeChanged(int oldMode, int newMode) {
  if (newMode == 2)
    SetPresets(true);
  else if (oldMode == 2)
    SetPresets(false);
  SetCaption(newMode);
}

int TNewMatDlg::Choice() const {
  for (int i = 0; i < kChoices; ++i)
    if (ControlChecked(this, kFirstChoice + i)) return i;
  // Reached when none of the buttons is checked.
  return kNewZeros;
}

void TNewMatDlg::ShowColumnsField() {
  // This affects display only: Create reads kEdit2 even while it is hidden.
  bool square = Choice() == kNewDiagonal;
  ShowControl(this, ctl::kLabel2, !square);
  ShowControl(this, ctl::kEdit2, !square);
}

void TNewMatDlg::SetCaption(int mode) {
  // The mode is an offset, so the mode names must have consecutive message ids in mode order.
  setWindowTitle(ToQt(MessageTable(msg::kNewMatrixTitle) + " [" +
                      MessageTable(msg::kFirstModeName + mode) + "]"));
}

void TNewMatDlg::SetPresets(bool integer) {
  SetControlText(this, ctl::kEdit3, integer ? "1" : "0.0");
  SetControlText(this, ctl::kEdit4, integer ? "10" : "1.0");
  SetControlText(this, ctl::kEdit5, integer ? "1" : "1.0");
}

void TNewMatDlg::Create() {
  std::string rows = Text(ctl::kEdit1, kFieldLength), cols = Text(ctl::kEdit2, kFieldLength);
  std::string low = Text(ctl::kEdit3, kFieldLength), high = Text(ctl::kEdit4, kFieldLength);
  std::string diagonal = Text(ctl::kEdit5, kFieldLength);
  // The values are matched by position, so their order must follow the request's declaration.
  NewMatrixRequest request{Choice(), rows, cols, low, high, diagonal};
  model().NewMatrix(LetterIndex(ctl::kList6), request);
}

}  // namespace tabulo
