/*
 * Lets the user edit a window's number format: the constructor fills the controls from the current
 * format, and closing with ok reads them back and offers them to the window through ApplyFormat.
 */
#include "gui/toolkit/format_dlg.h"

#include "app/toolkit/format_rules.h"
#include "core/numbers/real.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/file_msg_win.h"
#include "resources/named_ids.h"

namespace tabulo {

TFWDlg::TFWDlg(TFileMsgWin& window, int32_t* position)
    : TDlg(&window, FormatTemplateName(window.CurrentFormat().dialogKind), position),
      window_(window) {
  const WindowFormat s = window.CurrentFormat();
  SetControlText(this, ctl::kEdit1, std::to_string(s.decimals));
  SetControlText(this, ctl::kEdit2, std::to_string(s.fieldWidth));
  SetControlChecked(this, ctl::kCheck1, s.scientific);
}

bool TFWDlg::CanClose() {
  const WindowFormat s = window_.CurrentFormat();
  // Templates differ by dialog kind and may lack a control; the window's present value then stands
  // in, so that part of the format is not altered.
  int decimals =
      ControlById(this, ctl::kEdit1) ? ParseInt(ControlText(this, ctl::kEdit1)) : s.decimals;
  int width =
      ControlById(this, ctl::kEdit2) ? ParseInt(ControlText(this, ctl::kEdit2)) : s.fieldWidth;
  bool scientific =
      ControlById(this, ctl::kCheck1) ? ControlChecked(this, ctl::kCheck1) : s.scientific;
  Status status = window_.ApplyFormat(decimals, width, scientific);
  // Answering false keeps the dialog open, with what was typed, for another try.
  if (status != kOk) {
    window_.ShowErrorMessage(status);
    return false;
  }
  return true;
}

}  // namespace tabulo
