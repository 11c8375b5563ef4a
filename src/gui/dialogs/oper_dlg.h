#pragma once
#include "gui/dialogs/command_dlg.h"

// The row and column operations dialog "OPER": load a matrix into the operations display, then
// multiply, add a multiple of one line to another or swap two lines, with undo.
namespace tabulo {

class TOperDlg : public TDisplayDlg {
  Q_OBJECT

 public:
  TOperDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);
  void Command(int id) override;
  // "desfazer" is enabled only while the display holds an operation to undo.
  void UpdateUndo();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Columns() const;
  // The labels and the add button name rows or columns as the radio buttons say.
  void FollowLines();
};

}  // namespace tabulo
