#pragma once
#include "app/toolkit/margins.h"
#include "gui/toolkit/t_dlg.h"

// The margins dialog ("PRNSPX0"): the print values in centimetres, with the controls of the
// window's margins kind. On ok the values are checked (message 17 keeps it open) and stored.
namespace tabulo {

class TFileMsgWin;

class TPrnSpecsDlg : public TDlg {
  Q_OBJECT

 public:
  TPrnSpecsDlg(TFileMsgWin& window, PrintSettings& settings, int marginsKind);

 protected:
  bool CanClose() override;

 private:
  TFileMsgWin& window_;
  PrintSettings& settings_;
};

}  // namespace tabulo
