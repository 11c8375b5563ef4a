/*
 * Builds small dialogs from named templates, fills them with text and hands the answers back. The
 * field dialogs share one flow: the base constructor pairs each caller buffer with an edit control
 * by position, and CanClose copies the edited text back into the same buffers. Derived
 * constructors run after that pairing, so they can adjust captions, prompts, fonts and limits on
 * controls that are already loaded.
 */
#include "gui/toolkit/dialogs.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>

#include "app/host.h"
#include "app/toolkit/about_text.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {

TMsgDlg::TMsgDlg(QWidget* parent, const std::string& templateName, const std::string& title,
                 const std::string& text)
    : TDlg(parent, templateName) {
  SetControlText(this, ctl::kLabel1, text);
  setWindowTitle(ToQt(title));
}

void TMsgDlg::Command(int id) {
  // The yes and no buttons have control ids that differ from their answer codes and are translated
  // here; ok and cancel use the code itself as id. Any other id leaves the dialog open.
  if (id == ctl::kYes) done(kAnswerYes);
  if (id == ctl::kNo) done(kAnswerNo);
  if (id == kAnswerOk) done(kAnswerOk);
  if (id == kAnswerCancel) done(kAnswerCancel);
}

TGenDlg::TGenDlg(QWidget* parent, const std::string& templateName, int fieldLength,
                 std::vector<std::string*> buffers)
    : TDlg(parent, templateName), buffers_(std::move(buffers)), maxChars_(fieldLength - 1) {
  if (buffers_.size() > 7) buffers_.resize(7);
  for (size_t i = 0; i < buffers_.size(); ++i) {
    auto* edit = Control<QLineEdit>(this, ctl::kEdit1 + int(i));
    // A null buffer or an edit missing from the template skips that position without shifting the
    // ones after it.
    if (!edit || !buffers_[i]) continue;
    edit->setMaxLength(std::max(maxChars_, 0));
    edit->setText(ToQt(*buffers_[i]));
    edit->selectAll();
  }
}

void TGenDlg::SetPrompts(const std::vector<std::string>& prompts) {
  for (size_t i = 0; i < prompts.size(); ++i)
    if (!prompts[i].empty()) SetControlText(this, ctl::kLabel1 + int(i), prompts[i]);
}

bool TGenDlg::CanClose() {
  for (size_t i = 0; i < buffers_.size(); ++i) {
    auto* edit = Control<QLineEdit>(this, ctl::kEdit1 + int(i));
    if (edit && buffers_[i]) *buffers_[i] = FromQt(edit->text()).substr(0, size_t(maxChars_));
  }
  return true;
}

TInpDlg::TInpDlg(QWidget* parent, const std::string& title, const std::string& prompt,
                 std::string* buffer, int bufferSize, const QFont* font)
    : TGenDlg(parent, "ONEINPUT", bufferSize - 1, {buffer}) {
  setWindowTitle(ToQt(title));
  SetControlText(this, ctl::kLabel1, prompt);
  if (font)
    if (QWidget* edit = ControlById(this, ctl::kEdit1)) edit->setFont(*font);
}

TInp2Dlg::TInp2Dlg(QWidget* parent, const std::string& templateName, const std::string& title,
                   const std::vector<std::string>& prompts, std::vector<std::string*> buffers,
                   int bufferSize, const QFont* font)
    : TGenDlg(parent, templateName, bufferSize, std::move(buffers)) {
  setWindowTitle(ToQt(title));
  SetPrompts(prompts);
  if (font)
    for (int id = ctl::kEdit1; id <= ctl::kEdit3; ++id)
      if (QWidget* edit = ControlById(this, id)) edit->setFont(*font);
}

TEditDlg::TEditDlg(QWidget* parent, std::string* buffer, int left, int top, const QFont& font,
                   const std::string& templateName)
    : TGenDlg(parent, templateName, 256, {buffer}), position_{left, top} {
  if (auto* edit = Control<QLineEdit>(this, ctl::kEdit1)) {
    edit->setFont(font);
    // Raises the field's limit above the base class's: fieldLength 256 gives maxChars_ 255, so a
    // 256th character can be typed but CanClose cuts it off.
    edit->setMaxLength(256);
    edit->setFrame(false);
  }
  // A negative coordinate lets the box fall back to the general placement.
  SetRememberedPosition(position_);
}

int TEditDlg::RunBesideOtherWindows() {
  if (!built()) return -1;
  int result = kAnswerCancel;
  QEventLoop loop;
  // The loop is the connection's context, so the connection ends with it and the lambda cannot
  // reach these locals after the return.
  connect(this, &QDialog::finished, &loop, [&result, &loop](int r) {
    result = r;
    loop.quit();
  });
  show();
  raise();
  activateWindow();
  // Leaving the program's loop (quitting) ends this one too; the box then counts as cancelled.
  loop.exec();
  if (isVisible()) hide();
  return result;
}

TAboutDlg::TAboutDlg(QWidget* parent) : TDlg(parent, "ABOUTBOX") {
  setWindowTitle(ToQt(AboutTitle()));
  SetControlText(this, ctl::kEdit1, AboutText());
}

TAboutDlg& ShowAboutBox(QWidget* parent) {
  // Deletion on close resets this pointer to null, so the next call builds a new box. The returned
  // reference is good until the box is closed.
  static QPointer<TAboutDlg> open;
  if (!open) {
    open = new TAboutDlg(parent);
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->show();
  open->raise();
  return *open;
}

}  // namespace tabulo
