#pragma once
#include "gui/dialogs/command_dlg.h"

// The Solve dialog "SOLVE": M, B (or zeros), and the letters of the solution and of the kernel
// basis. Failures keep the dialog open with its selections.
namespace tabulo {

class TSolveDlg : public TCommandDlg {
  Q_OBJECT

 public:
  TSolveDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  void Create() override;
};

}  // namespace tabulo
