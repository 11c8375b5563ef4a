#pragma once
#include "gui/toolkit/t_dlg.h"

// The number-format dialog of a document window: the template of the window's format dialog
// kind, its fields preset from the window, and on ok the window's format check (message 6 or
// 17 keeps the dialog open).
namespace tabulo {

class TFileMsgWin;

class TFWDlg : public TDlg {
  Q_OBJECT

 public:
  TFWDlg(TFileMsgWin& window, int32_t* position);

 protected:
  bool CanClose() override;

 private:
  TFileMsgWin& window_;
};

}  // namespace tabulo
