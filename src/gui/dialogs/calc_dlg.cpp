/*
 * Sets up the calculation dialog with "A + B" and the letter C, and on kApply passes the current
 * text and letter index to the model's Calculate. Other ids go to TDlg. Each control is looked up
 * by id and skipped when absent.
 */
#include "gui/dialogs/calc_dlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {

namespace {
constexpr int kTextLength = 254;
}

TCalcDlg::TCalcDlg(MatFrame& model, QWidget* parent) : TDlg(parent, "CALC"), model_(model) {
  SetRememberedPosition(position_);
  SetModelessCommandDialog(true);
  if (auto* edit = Control<QLineEdit>(this, ctl::kEdit1)) {
    edit->setMaxLength(kTextLength);
    edit->setText(QStringLiteral("A + B"));
  }
  if (auto* letters = Control<QComboBox>(this, ctl::kList5)) {
    for (char c = 'A'; c <= 'Z'; ++c) letters->addItem(QString(QChar(c)));
    letters->setCurrentIndex(2);
  }
}

void TCalcDlg::Command(int id) {
  if (id != ctl::kApply) {
    TDlg::Command(id);
    return;
  }
  auto* letters = Control<QComboBox>(this, ctl::kList5);
  std::string text = ControlText(this, ctl::kEdit1).substr(0, kTextLength);
  // A list without a selection reports -1, which becomes 0 (A); without a list the index is 2 (C),
  // the same as the preset.
  model_.Calculate(letters ? std::max(letters->currentIndex(), 0) : 2, text);
}

}  // namespace tabulo
