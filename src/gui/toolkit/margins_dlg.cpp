#include "gui/toolkit/margins_dlg.h"

#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/file_msg_win.h"

namespace tabulo {

TPrnSpecsDlg::TPrnSpecsDlg(TFileMsgWin& window, PrintSettings& settings, int marginsKind)
    : TDlg(&window, "PRNSPX0"), window_(window), settings_(settings) {
  MarginsFields f = MarginsSetUp(settings, marginsKind);
  SetControlChecked(this, 251, f.radio251);
  SetControlChecked(this, 252, f.radio252);
  SetControlText(this, 211, f.edit211);
  SetControlText(this, 212, f.edit212);
  SetControlText(this, 213, f.edit213);
  SetControlText(this, 214, f.edit214);
  SetControlChecked(this, 271, f.check271);
  SetControlChecked(this, 272, f.check272);
  for (int id : {251, 252, 212, 232}) ShowControl(this, id, f.showRadios);
  ShowControl(this, 271, f.showCheck271);
  for (int id : {272, 211, 231}) ShowControl(this, id, f.showCheck272);
}

bool TPrnSpecsDlg::CanClose() {
  MarginsFields f;
  f.edit211 = ControlText(this, 211);
  f.edit212 = ControlText(this, 212);
  f.edit213 = ControlText(this, 213);
  f.edit214 = ControlText(this, 214);
  f.radio251 = ControlChecked(this, 251);
  f.radio252 = ControlChecked(this, 252);
  f.check271 = ControlChecked(this, 271);
  f.check272 = ControlChecked(this, 272);
  Status status = MarginsAccept(f, settings_);
  if (status != kOk) {
    window_.ShowErrorMessage(status);
    return false;
  }
  return true;
}

}  // namespace tabulo
