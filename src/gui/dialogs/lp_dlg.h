#pragma once
#include "gui/dialogs/command_dlg.h"

// The linear-programming dialog "LINPRO": maximise or minimise F*X subject to B*X <= C (or
// >= C), run to the end ("achar X") or one half-step per "passos", and store the display.
namespace tabulo {

class TLPDlg : public TDisplayDlg {
  Q_OBJECT

 public:
  TLPDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);
  void Command(int id) override;
  // -1 after opening, a selection change, "renomear" or a finished run; otherwise the number of
  // "passos" clicks since.
  int stepCounter() const { return counter_; }

 protected:
  void Create() override;

 private:
  // A new choice of letters or of the goal starts the stepping over.
  void SelectionChanged();
  int Run(int64_t budget);

  int counter_ = -1;
};

}  // namespace tabulo
