/*
 * Turns button ids into row or column operations on the model's operations display. The choice
 * between rows and columns is not stored: Columns reads it from the radio buttons whenever a label
 * is written or an operation is sent. After each command handled here the undo button is set again
 * from the model's answer.
 */
#include "gui/dialogs/oper_dlg.h"

#include <QAbstractButton>

#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {

TOperDlg::TOperDlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TDisplayDlg(parent, "OPER", model, model.opsDisplay(), position) {
  FillLetters(ctl::kList1, 'M');
  SetControlChecked(this, ctl::kRadio1, true);
  for (int id : {ctl::kRadio1, ctl::kRadio2}) OnClick(id, [this] { FollowLines(); });
  FollowLines();
  UpdateUndo();
}

bool TOperDlg::Columns() const {
  // Only kRadio2 is asked, so rows apply whenever it is not checked.
  return ControlChecked(this, ctl::kRadio2);
}

void TOperDlg::FollowLines() {
  bool columns = Columns();
  SetControlText(this, ctl::kLabel11,
                 "X " + MessageTable(columns ? msg::kColumnWord : msg::kLineWord));
  SetControlText(this, ctl::kLabel13, MessageTable(columns ? msg::kColumnsWord : msg::kLinesWord));
  SetControlText(this, ctl::kAddToLine,
                 MessageTable(columns ? msg::kAddToColumn : msg::kAddToLine));
}

void TOperDlg::UpdateUndo() {
  if (auto* undo = Control<QAbstractButton>(this, ctl::kUndo))
    undo->setEnabled(model().CanUndoOperation());
}

void TOperDlg::showEvent(QShowEvent* event) {
  // Catches up with a change in the undo state that happened while the dialog was hidden.
  UpdateUndo();
  TDisplayDlg::showEvent(event);
}

void TOperDlg::Command(int id) {
  switch (id) {
    case ctl::kRename:
      model().LoadOpsDisplay(LetterIndex(ctl::kList1));
      break;
    case ctl::kMultiply:
      // kEdit2 goes first and kEdit1 second, the same order as in AddMultipleOfLine, which also
      // takes kEdit3.
      model().MultiplyLine(ControlText(this, ctl::kEdit2), ControlText(this, ctl::kEdit1),
                           Columns());
      break;
    case ctl::kSwap:
      model().SwapLines(ControlText(this, ctl::kEdit4), ControlText(this, ctl::kEdit5), Columns());
      break;
    case ctl::kAddToLine:
      model().AddMultipleOfLine(ControlText(this, ctl::kEdit2), ControlText(this, ctl::kEdit1),
                                ControlText(this, ctl::kEdit3), Columns());
      break;
    case ctl::kUndo:
      model().UndoOperation();
      break;
    default:
      TDisplayDlg::Command(id);
      return;
  }
  // Reached after every case that breaks, whether or not the operation succeeded; ids passed to
  // the base class return before it.
  UpdateUndo();
}

}  // namespace tabulo
