/*
 * Carries the flow shared by the program's windows: asking about changes, choosing a name, reading
 * or writing, and routing commands. The steps act on document fields reached through references,
 * which lead either to fields the window owns or to those of a model document. Opening and the
 * asking form of close go through AskSaveChanges first, which may itself run Save. Reading,
 * writing and most other steps are virtual, so a derived window can replace one and keep the order
 * around it.
 */
#include "gui/toolkit/file_msg_win.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <cassert>
#include <filesystem>

#include "app/message_table.h"
#include "app/toolkit/ask_input.h"
#include "app/toolkit/format_rules.h"
#include "core/documents/file_io.h"
#include "core/numbers/random.h"
#include "gui/toolkit/font_slots.h"
#include "gui/toolkit/format_dlg.h"
#include "gui/toolkit/margins_dlg.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {

// The references in fields_ point into own_, so own_ has to stay declared before fields_ in the
// class.
TFileMsgWin::TFileMsgWin(Host& host, QWidget* parent)
    : QMainWindow(parent),
      host_(host),
      own_(std::make_unique<DocumentFields>(FontSlots::ScreenDpi())),
      fields_(RefsTo(*own_)) {
  PlaceAtDefaultRect();
}

TFileMsgWin::TFileMsgWin(Host& host, DocumentFieldRefs documentFields, QWidget* parent)
    : QMainWindow(parent), host_(host), fields_(documentFields) {
  // The document's placement is its own until the window places itself by it; the rectangle
  // is still drawn, so that the random sequence runs as for every other window.
  const WindowPlacement p = DefaultRect();
  setGeometry(p.left, p.top, p.width, p.height);
}

TFileMsgWin::~TFileMsgWin() = default;

// Requires own_, which is null in a window over a document. CurrentFormat, FormatChanged and
// ApplyFormat all come here, so such a window has to override all three.
NumberFormat& TFileMsgWin::ownFormat() {
  assert(own_ && "a window over a document answers its format hooks from the document");
  return own_->format;
}

const NumberFormat& TFileMsgWin::ownFormat() const {
  assert(own_ && "a window over a document answers its format hooks from the document");
  return own_->format;
}

WindowFormat TFileMsgWin::CurrentFormat() const {
  const NumberFormat& f = ownFormat();
  return {state_.formatDialogKind, f.decimals, f.fieldWidth, f.scientific};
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
  if (!changed()) return true;
  int answer =
      AskUser(MessageTable(msg::kWarning), SaveChangesText(fileName()), AskKind::kYesNoCancel);
  // A save that fails or is cancelled in the file dialog returns false too, so the caller stops as
  // it does for a cancel.
  if (answer == kAnswerYes) return Save();
  if (answer == kAnswerNo) {
    MarkUnchanged();
    return true;
  }
  return false;
}

bool TFileMsgWin::Save() {
  if (!nameConfirmed()) {
    const std::string oldName = fileName();
    std::string path;
    if (!host_.ChooseSaveFile(fileDialog(), path)) {
      SetFileName(oldName);
      return false;
    }
    std::error_code error;
    if (IsFolder(path)) {
      SetFileName(oldName);
      ShowErrorMessage(kCannotSave);
      return false;
    }
    // With the error code, a path that cannot be examined counts as absent instead of throwing,
    // and the write then decides. Both no and cancel abandon the save.
    if (std::filesystem::exists(path, error) &&
        AskUser(MessageTable(msg::kWarning), MessageTable(msg::kOverwriteExisting),
                AskKind::kYesNoCancel) != kAnswerYes) {
      SetFileName(oldName);
      return false;
    }
    SetFileName(path);
  }
  // The saving title stands while WriteDocument runs, and both outcomes put the normal one back.
  // The confirmed and changed marks are updated after a successful write, so a failed one leaves
  // the changes still marked.
  SetTitle(true);
  if (!WriteDocument()) {
    ShowErrorMessage(kCannotSave);
    SetTitle(false);
    return false;
  }
  SetTitle(false);
  SetNameConfirmed(true);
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
  // A copy is needed: fileName() returns a reference to the very field that SetFileName overwrites
  // below.
  const std::string oldName = fileName();
  std::string path;
  if (!host_.ChooseOpenFile(fileDialog(), path)) {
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
  // A confirmed name lets the next Save write straight to the file without asking for a name.
  if (status == kOk) SetNameConfirmed(true);
  return status;
}

void TFileMsgWin::CloseAsking() {
  if (!AskSaveChanges()) return;
  MarkUnchanged();
  Hide();
}

void TFileMsgWin::Hide() {
  hide();
  SetHiddenMark(true);
}

void TFileMsgWin::ShowHelp(const std::string&, const std::string&) {}

void TFileMsgWin::FormatChanged() {
  NumberFormat& f = ownFormat();
  // The width follows the decimals and replaces the previous one: 4 decimals give a width of 6.
  f.fieldWidth = int16_t(f.decimals + 2);
}

Status TFileMsgWin::ApplyFormat(int decimals, int fieldWidth, bool scientific) {
  return ApplyWindowFormat(state_.formatDialogKind, ownFormat(), decimals, fieldWidth, scientific);
}

void TFileMsgWin::FormatCommand() {
  TFWDlg dialog(*this, formatDialogPosition_);
  if (dialog.Run() == kAnswerOk) FormatChanged();
}

void TFileMsgWin::MarginsCommand() {
  // The dialog is given the live print settings, so this copy is what undoes its edits on any
  // answer but ok.
  const PrintSettings before = print();
  TPrnSpecsDlg dialog(*this, print(), state_.marginsKind);
  if (dialog.Run() != kAnswerOk) {
    print() = before;
    return;
  }
  if (SettingEditsCount()) SetChanged(true);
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
      // Clearing the mark sends Save through the file dialog even when the document already has a
      // name.
      SetNameConfirmed(false);
      Save();
      return;
    case cmd::kOpen:
      OpenCommand();
      return;
    case cmd::kClose:
      // Hides at once without asking about changes; kCloseAsking is the variant that asks.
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
      // The help commands start at the third name: kFirstHelp uses helpNames[2] and the next id
      // helpNames[3]. Entry 0 belongs to the program help above.
      if (id >= cmd::kFirstHelp && id <= cmd::kLastHelp)
        ShowHelp(state_.helpNames[size_t(id - cmd::kFirstHelp + 2)], std::string());
  }
}

void TFileMsgWin::LoadMenu(const std::string& name) {
  menus_.Load(name);
}

QAction* TFileMsgWin::CommandAction(int id) const {
  return menus_.Action(id);
}

void TFileMsgWin::UpdateEnablers() {
  menus_.UpdateEnablers();
}

int TFileMsgWin::ScreenHeight() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 768;
}

int TFileMsgWin::CaptionAndMenuHeight() {
  return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 20;
}

WindowPlacement TFileMsgWin::DefaultRect() {
  // Integer arithmetic: a screen 768 high gives a square of 512, one 1080 high gives 720.
  int s = 2 * ScreenHeight() / 3;
  WindowPlacement p;
  // Each call takes two numbers from the random sequence, left before top. Adding, dropping or
  // swapping a draw changes what later users of the sequence get.
  p.left = NextRandom() % 80;
  p.top = NextRandom() % 30 + CaptionAndMenuHeight();
  p.width = p.height = s;
  return p;
}

void TFileMsgWin::PlaceAtDefaultRect() {
  WindowPlacement& p = placement();
  const WindowPlacement r = DefaultRect();
  // Copies the four rectangle fields one by one, so other members of the placement, such as
  // maximised, keep their values.
  p.left = r.left;
  p.top = r.top;
  p.width = r.width;
  p.height = r.height;
  setGeometry(p.left, p.top, p.width, p.height);
}

}  // namespace tabulo
