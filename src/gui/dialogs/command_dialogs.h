#pragma once
#include <QObject>
#include <cstdint>
#include <memory>

class QWidget;

namespace tabulo {

class MatFrame;
class TMatFrame;
class TCommandDlg;
class TMatWin;

// The frame's modeless command dialogs (new matrix, rotations, projections, unimodular, formula,
// copy column, solve, linear programming, echelon stepper, row operations): each is created on
// first use, kept until the frame ends, and shown and raised on every later use. The frame
// window owns one of these and routes the dialog commands to Show.
class CommandDialogs : public QObject {
  Q_OBJECT
 public:
  CommandDialogs(MatFrame& model, TMatFrame& frame);
  ~CommandDialogs() override;

  // Shows the dialog of a frame command: 500 new matrix, 630 2D rotation, 631 3D rotation,
  // 634 integer 3D rotation, 632 projection/reflection, 633 unimodular, 560 formula, 620 copy
  // column, 617 solve, 616 linear programming, 619 echelon stepper, 662 row operations. For 616,
  // 619 and 662 the display window is shown first. False for another id.
  bool Show(int command);
  // After a mode switch: the new-matrix dialog follows the mode, the unimodular dialog hides
  // when the mode is no longer integer.
  void ModeChanged(int oldMode, int newMode);
  // Closes every dialog that exists (the frame is being destroyed).
  void CloseAll();
  // The dialog of a command once it was made, else null.
  QWidget* Dialog(int command) const;

 private:
  TCommandDlg* Find(int command) const;
  TCommandDlg* Make(int command);
  std::unique_ptr<TCommandDlg> MakeDisplayDialog(int command, int32_t* position);
  TMatWin& DisplayWindow(int command);

  struct Dialogs;
  MatFrame& model_;
  TMatFrame& frame_;
  std::unique_ptr<Dialogs> dialogs_;
};

}  // namespace tabulo
