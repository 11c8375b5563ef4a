/*
 * Shows a window's print settings for editing and stores them on ok. MarginsSetUp turns the
 * settings into control values and visibility flags, the constructor copies those to the controls,
 * and CanClose gathers the controls again for MarginsAccept to judge. The dialog holds a reference
 * to the caller's settings, which must outlive it.
 */
#include "gui/toolkit/margins_dlg.h"

#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/file_msg_win.h"
#include "resources/named_ids.h"

namespace tabulo {

TPrnSpecsDlg::TPrnSpecsDlg(TFileMsgWin& window, PrintSettings& settings, int marginsKind)
    : TDlg(&window, "PRNSPX0"), window_(window), settings_(settings) {
  MarginsFields f = MarginsSetUp(settings, marginsKind);
  SetControlChecked(this, ctl::kRadio1, f.radio251);
  SetControlChecked(this, ctl::kRadio2, f.radio252);
  SetControlText(this, ctl::kEdit1, f.edit211);
  SetControlText(this, ctl::kEdit2, f.edit212);
  SetControlText(this, ctl::kEdit3, f.edit213);
  SetControlText(this, ctl::kEdit4, f.edit214);
  SetControlChecked(this, ctl::kCheck1, f.check271);
  SetControlChecked(this, ctl::kCheck2, f.check272);
  // Each group of controls is shown or hidden as a whole, so a label never stands without its
  // field.
  for (int id : {ctl::kRadio1, ctl::kRadio2, ctl::kEdit2, ctl::kLabel2})
    ShowControl(this, id, f.showRadios);
  ShowControl(this, ctl::kCheck1, f.showCheck271);
  for (int id : {ctl::kCheck2, ctl::kEdit1, ctl::kLabel1}) ShowControl(this, id, f.showCheck272);
}

bool TPrnSpecsDlg::CanClose() {
  // Hidden controls are read as well; they still hold what the constructor put there.
  MarginsFields f;
  f.edit211 = ControlText(this, ctl::kEdit1);
  f.edit212 = ControlText(this, ctl::kEdit2);
  f.edit213 = ControlText(this, ctl::kEdit3);
  f.edit214 = ControlText(this, ctl::kEdit4);
  f.radio251 = ControlChecked(this, ctl::kRadio1);
  f.radio252 = ControlChecked(this, ctl::kRadio2);
  f.check271 = ControlChecked(this, ctl::kCheck1);
  f.check272 = ControlChecked(this, ctl::kCheck2);
  // A refusal is reported by the window and keeps the dialog open with its entries.
  Status status = MarginsAccept(f, settings_);
  if (status != kOk) {
    window_.ShowErrorMessage(status);
    return false;
  }
  return true;
}

}  // namespace tabulo
