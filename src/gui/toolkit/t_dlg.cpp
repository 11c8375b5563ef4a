/*
 * Builds a dialog from a named template and sends each button click to Command under the number in
 * the button's object name. Modal dialogs end through done and modeless ones through HideDialog;
 * both store the position first, and so does the destructor. Nothing is stored before the first
 * show has placed the window, so a dialog that was never shown leaves the caller's position as it
 * was.
 */
#include "gui/toolkit/t_dlg.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "app/host.h"
#include "app/toolkit/dialog_template.h"
#include "core/numbers/random.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/give_back_focus.h"
#include "resources/named_ids.h"

namespace tabulo {

TDlg::TDlg(QWidget* parent, const std::string& templateName, int32_t* position)
    : QDialog(parent), templateName_(templateName), position_(position) {
  const DialogTemplate* t = FindDialogTemplate(templateName);
  if (!t) return;
  BuildDialog(*this, *t);
  built_ = true;
  for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    // A name that is not a number gives 0, which the base Command ignores.
    int id = button->objectName().toInt();
    connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
  }
}

TDlg::~TDlg() {
  RememberPosition();
}

int TDlg::Run() {
  if (!built_) return -1;
  GiveBackFocus back(parentWidget());
  return exec();
}

void TDlg::HideDialog() {
  RememberPosition();
  hide();
  hidden_ = true;
}

void TDlg::Command(int id) {
  if (modelessCommand_) {
    if (id == kAnswerCancel || id == cmd::kClose) HideDialog();
    return;
  }
  if (id == kAnswerOk && CanClose()) done(kAnswerOk);
  if (id == kAnswerCancel) done(kAnswerCancel);
  if (id == cmd::kClose) HideDialog();
}

void TDlg::reject() {
  // Qt calls this for Escape and for the title bar's close button; its own version would end with
  // 0 instead of the cancel code.
  if (modelessCommand_)
    HideDialog();
  else
    done(kAnswerCancel);
}

void TDlg::done(int result) {
  RememberPosition();
  QDialog::done(result);
}

void TDlg::showEvent(QShowEvent* event) {
  // Only the first show places the dialog; one hidden and shown again is not moved.
  if (!placed_) Place();
  placed_ = true;
  hidden_ = false;
  QDialog::showEvent(event);
}

void TDlg::Place() {
  // A negative coordinate counts as no remembered position.
  if (position_ && position_[0] >= 0 && position_[1] >= 0) {
    move(position_[0], position_[1]);
    return;
  }
  int left = NextRandom() % 50 + 480;
  int top = NextRandom() % 50 + 300;
  // On a small screen the usual spot may lie off it; keep the whole dialog visible.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    // With the area's right edge at 1023 and a dialog 600 wide, a left of 500 becomes 423. The
    // outer max wins for a dialog wider than the screen, so its left edge stays visible.
    left = std::max(area.left(), std::min(left, area.right() - frameGeometry().width()));
    top = std::max(area.top(), std::min(top, area.bottom() - frameGeometry().height()));
  }
  move(left, top);
}

void TDlg::RememberPosition() {
  if (!position_ || !placed_) return;
  position_[0] = pos().x();
  position_[1] = pos().y();
}

}  // namespace tabulo
