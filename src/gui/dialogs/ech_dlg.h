#pragma once
#include "gui/dialogs/command_dlg.h"

// The echelon stepper dialog "ECH": the reduced row echelon form of a copy of a matrix, at once
// ("final") or one step per "passos", into the echelon display, which can be stored.
namespace tabulo {

class TEchDlg : public TDisplayDlg {
  Q_OBJECT

 public:
  TEchDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);
  void Command(int id) override;
  // -1 after opening and after a change of the matrix, 0 after "renomear", raised by "passos".
  int stepCounter() const { return counter_; }
  // Runs the stepper to the end again, after the frame changed what it reduces.
  void Restart();

 protected:
  void Create() override;

 private:
  int counter_ = -1;
};

}  // namespace tabulo
