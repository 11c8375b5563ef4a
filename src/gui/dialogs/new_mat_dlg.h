#pragma once
#include "gui/dialogs/command_dlg.h"

// The new-matrix dialog "NEWMAT": size, one of five kinds of content, the random bounds and
// the diagonal value, and the letter. Its caption and number presets follow the mode.
namespace tabulo {

class TNewMatDlg : public TCommandDlg {
  Q_OBJECT

 public:
  TNewMatDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);
  // After a switch from `oldMode` to `newMode`: integer presets when entering integer mode,
  // real ones when leaving it, otherwise the fields as typed; the caption names the new mode.
  void ModeChanged(int oldMode, int newMode);

 protected:
  void Create() override;

 private:
  int Choice() const;
  // A diagonal matrix is square: its columns field and "X" hide.
  void ShowColumnsField();
  void SetCaption(int mode);
  void SetPresets(bool integer);
};

}  // namespace tabulo
