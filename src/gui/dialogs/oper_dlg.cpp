#include "gui/dialogs/oper_dlg.h"

#include <QAbstractButton>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "gui/toolkit/dialog_builder.h"

namespace tabulo {

TOperDlg::TOperDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TDisplayDlg(parent, "OPER", model, model.opsDisplay(), position) {
  FillLetters(291, 'M');
  SetControlChecked(this, 251, true);
  for (int id : {251, 252}) OnClick(id, [this] { FollowLines(); });
  FollowLines();
  UpdateUndo();
}

bool TOperDlg::Columns() const {
  return ControlChecked(this, 252);
}

void TOperDlg::FollowLines() {
  bool columns = Columns();
  SetControlText(this, 241, "X " + MessageTable(columns ? 225 : 226));
  SetControlText(this, 243, MessageTable(columns ? 239 : 237));
  SetControlText(this, 660, MessageTable(columns ? 240 : 238));
}

void TOperDlg::UpdateUndo() {
  if (auto* undo = Control<QAbstractButton>(this, 98)) undo->setEnabled(model().CanUndoOperation());
}

void TOperDlg::showEvent(QShowEvent* event) {
  UpdateUndo();
  TDisplayDlg::showEvent(event);
}

void TOperDlg::Command(int id) {
  switch (id) {
    case 655:
      model().LoadOpsDisplay(LetterIndex(291));
      break;
    case 661:
      model().MultiplyLine(ControlText(this, 212), ControlText(this, 211), Columns());
      break;
    case 610:
      model().SwapLines(ControlText(this, 214), ControlText(this, 215), Columns());
      break;
    case 660:
      model().AddMultipleOfLine(ControlText(this, 212), ControlText(this, 211),
                                ControlText(this, 213), Columns());
      break;
    case 98:
      model().UndoOperation();
      break;
    default:
      TDisplayDlg::Command(id);
      return;
  }
  UpdateUndo();
}

}  // namespace tabulo
