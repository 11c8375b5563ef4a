#pragma once
#include "gui/dialogs/command_dlg.h"

// The formula matrix dialog "FMLA": size, letter and a formula in i and j. The label before the
// formula names the chosen letter, as in "B(i,j) =".
namespace tabulo {

class TFmlaDlg : public TCommandDlg {
  Q_OBJECT

 public:
  TFmlaDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  void Create() override;

 private:
  void FollowLetter();
};

}  // namespace tabulo
