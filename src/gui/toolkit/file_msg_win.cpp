#include "gui/toolkit/file_msg_win.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <filesystem>

#include "app/message_table.h"
#include "app/toolkit/ask_input.h"
#include "app/toolkit/format_rules.h"
#include "app/toolkit/menu_resource.h"
#include "core/documents/file_io.h"
#include "core/numbers/random.h"
#include "gui/toolkit/format_dlg.h"
#include "gui/toolkit/margins_dlg.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {

TFileMsgWin::TFileMsgWin(Host& host, QWidget* parent) : QMainWindow(parent), host_(host) {
  PlaceAtDefaultRect();
}

int TFileMsgWin::AskUser(const std::string& title, const std::string& text, AskKind kind) {
  return host_.AskUser(title, text, kind);
}

void TFileMsgWin::ShowErrorMessage(Status n, const std::string& title) {
  host_.ShowErrorMessage(n, title);
}

int TFileMsgWin::AskText(int titleEntry, int promptEntry, std::string& buffer, int bufferSize) {
  return tabulo::AskText(host_, titleEntry, promptEntry, buffer, bufferSize);
}

int TFileMsgWin::AskNumber(int titleEntry, int promptEntry, int32_t lowest, int32_t highest,
                           int32_t& value, bool showRange) {
  return tabulo::AskNumber(host_, titleEntry, promptEntry, lowest, highest, value, showRange);
}

bool TFileMsgWin::AskSaveChanges() {
  if (!state_.changed) return true;
  int answer =
      AskUser(MessageTable(msg::kWarning), SaveChangesText(fileName()), AskKind::kYesNoCancel);
  if (answer == kAnswerYes) return Save();
  if (answer == kAnswerNo) {
    MarkUnchanged();
    return true;
  }
  return false;
}

bool TFileMsgWin::Save() {
  if (!state_.nameConfirmed) {
    const std::string oldName = fileName();
    std::string path;
    if (!host_.ChooseSaveFile(state_.dialog, path)) {
      SetFileName(oldName);
      return false;
    }
    std::error_code error;
    if (IsFolder(path)) {
      SetFileName(oldName);
      ShowErrorMessage(kCannotSave);
      return false;
    }
    if (std::filesystem::exists(path, error) &&
        AskUser(MessageTable(msg::kWarning), MessageTable(msg::kOverwriteExisting),
                AskKind::kYesNoCancel) != kAnswerYes) {
      SetFileName(oldName);
      return false;
    }
    SetFileName(path);
  }
  SetTitle(true);
  if (!WriteDocument()) {
    ShowErrorMessage(kCannotSave);
    SetTitle(false);
    return false;
  }
  SetTitle(false);
  state_.nameConfirmed = true;
  MarkUnchanged();
  return true;
}

void TFileMsgWin::SetTitle(bool saving, const std::string& suffix) {
  std::string title =
      (saving ? MessageTable(msg::kSaveChangesTo) : std::string()) + BaseName(fileName()) + suffix;
  setWindowTitle(ToQt(title));
}

void TFileMsgWin::OpenCommand() {
  if (!AskSaveChanges()) return;
  const std::string oldName = fileName();
  std::string path;
  if (!host_.ChooseOpenFile(state_.dialog, path)) {
    SetFileName(oldName);
    return;
  }
  SetFileName(path);
  Status status = OpenDocument();
  if (status.shown()) {
    ShowErrorMessage(status);
    SetFileName(oldName);
  }
  SetTitle(false);
}

Status TFileMsgWin::OpenDocument() {
  Status status = ReadDocument();
  if (status == kOk) state_.nameConfirmed = true;
  return status;
}

void TFileMsgWin::CloseAsking() {
  if (!AskSaveChanges()) return;
  MarkUnchanged();
  Hide();
}

void TFileMsgWin::Hide() {
  hide();
  state_.hidden = true;
}

void TFileMsgWin::ShowHelp(const std::string&, const std::string&) {}

void TFileMsgWin::FormatChanged() {
  state_.fieldWidth = int16_t(state_.decimals + 2);
}

Status TFileMsgWin::ApplyFormat(int decimals, int fieldWidth, bool scientific) {
  return ApplyWindowFormat(state_, decimals, fieldWidth, scientific);
}

void TFileMsgWin::FormatCommand() {
  TFWDlg dialog(*this, formatDialogPosition_);
  if (dialog.Run() == kAnswerOk) FormatChanged();
}

void TFileMsgWin::MarginsCommand() {
  const PrintSettings before = state_.print;
  TPrnSpecsDlg dialog(*this, state_.print, state_.marginsKind);
  if (dialog.Run() != kAnswerOk) {
    state_.print = before;
    return;
  }
  if (SettingEditsCount()) state_.changed = true;
}

bool TFileMsgWin::CommandEnabled(int) {
  return true;
}

void TFileMsgWin::RunCommand(int id) {
  if (CommandEnabled(id)) Command(id);
}

void TFileMsgWin::Command(int id) {
  switch (id) {
    case cmd::kSave:
      Save();
      return;
    case cmd::kSaveAs:
      state_.nameConfirmed = false;
      Save();
      return;
    case cmd::kOpen:
      OpenCommand();
      return;
    case cmd::kClose:
      Hide();
      return;
    case cmd::kCloseAsking:
      CloseAsking();
      return;
    case cmd::kFormat:
      FormatCommand();
      return;
    case cmd::kMargins:
      MarginsCommand();
      return;
    case cmd::kProgramHelp:
      ShowHelp(state_.helpNames[0], std::string());
      return;
    default:
      if (id >= cmd::kFirstHelp && id <= cmd::kLastHelp)
        ShowHelp(state_.helpNames[size_t(id - cmd::kFirstHelp + 2)], std::string());
  }
}

QMenu* TFileMsgWin::BuildPopup(const MenuItem& popup) {
  auto* menu = new QMenu(ToQt(popup.text), this);
  for (const MenuItem& item : popup.items) {
    if (item.popup) {
      menu->addMenu(BuildPopup(item));
      continue;
    }
    if (item.text.empty()) {
      menu->addSeparator();
      continue;
    }
    QString text = ToQt(MenuItemLabel(item.text));
    std::string key = MenuItemKeyName(item.text);
    if (!key.empty()) text += "\t" + QString::fromStdString(key);
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::number(item.id));
    int id = item.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    actions_[id] = action;
  }
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    for (QAction* a : menu->actions())
      if (!a->objectName().isEmpty()) a->setEnabled(CommandEnabled(a->objectName().toInt()));
  });
  return menu;
}

void TFileMsgWin::LoadMenu(const std::string& name) {
  QMenuBar* bar = menuBar();
  bar->clear();
  actions_.clear();
  for (const MenuItem& item : FindMenu(name)) {
    if (item.popup) {
      bar->addMenu(BuildPopup(item));
      continue;
    }
    QAction* action = bar->addAction(ToQt(MenuItemLabel(item.text)));
    action->setObjectName(QString::number(item.id));
    int id = item.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    actions_[id] = action;
  }
  for (const KeyBinding& binding : FindKeyTable(name)) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(binding.key)), this);
    int id = binding.id;
    connect(shortcut, &QShortcut::activated, this, [this, id] { RunCommand(id); });
  }
}

QAction* TFileMsgWin::CommandAction(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void TFileMsgWin::UpdateEnablers() {
  for (auto& [id, action] : actions_) action->setEnabled(CommandEnabled(id));
}

int TFileMsgWin::ScreenHeight() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 768;
}

int TFileMsgWin::CaptionAndMenuHeight() {
  return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 20;
}

void TFileMsgWin::PlaceAtDefaultRect() {
  int s = 2 * ScreenHeight() / 3;
  state_.left = NextRandom() % 80;
  state_.top = NextRandom() % 30 + CaptionAndMenuHeight();
  state_.width = state_.height = s;
  setGeometry(state_.left, state_.top, state_.width, state_.height);
}

}  // namespace tabulo
