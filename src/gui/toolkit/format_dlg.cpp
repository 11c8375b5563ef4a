#include "gui/toolkit/format_dlg.h"

#include "app/toolkit/format_rules.h"
#include "core/numbers/real.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/file_msg_win.h"

namespace tabulo {

TFWDlg::TFWDlg(TFileMsgWin& window, int32_t* position)
    : TDlg(&window, FormatTemplateName(window.state().formatDialogKind), position),
      window_(window) {
  const WindowState& s = window.state();
  SetControlText(this, 211, std::to_string(s.decimals));
  SetControlText(this, 212, std::to_string(s.fieldWidth));
  SetControlChecked(this, 271, s.scientific);
  SetControlChecked(this, 272, s.secondOption);
  SetControlChecked(this, 251, s.choice);
  SetControlChecked(this, 252, !s.choice);
}

bool TFWDlg::CanClose() {
  const WindowState& s = window_.state();
  int decimals = ControlById(this, 211) ? ParseInt(ControlText(this, 211)) : s.decimals;
  int width = ControlById(this, 212) ? ParseInt(ControlText(this, 212)) : s.fieldWidth;
  bool scientific = ControlById(this, 271) ? ControlChecked(this, 271) : s.scientific;
  Status status = window_.ApplyFormat(decimals, width, scientific);
  if (status != kOk) {
    window_.ShowErrorMessage(status);
    return false;
  }
  if (ControlById(this, 272)) window_.state().secondOption = ControlChecked(this, 272);
  if (ControlById(this, 251)) window_.state().choice = ControlChecked(this, 251);
  return true;
}

}  // namespace tabulo
