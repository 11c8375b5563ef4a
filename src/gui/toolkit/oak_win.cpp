/*
 * Ties a document window to its settings file and its companion windows. SetUp has to run after
 * the public options are set: it loads the file and then creates the companions, which the help,
 * notes and colour commands use. Until then those pointers are null and the commands do nothing.
 * The destructor removes the companions and saves the settings last.
 */
#include "gui/toolkit/oak_win.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/message_table.h"
#include "app/toolkit/help_text.h"
#include "core/documents/settings_folder.h"
#include "core/documents/window_header.h"
#include "gui/toolkit/col_win.h"
#include "gui/toolkit/qt_text.h"
#include "gui/toolkit/text_win.h"
#include "resources/named_ids.h"

namespace tabulo {

TOAKWin::TOAKWin(Host& host, QWidget* parent) : TPreWin(host, parent) {}

TOAKWin::~TOAKWin() {
  // Companions go while this window is still whole, and the pointers are cleared before the
  // settings are gathered.
  delete colours_;
  delete notes_;
  delete export_;
  delete help_;
  colours_ = nullptr;
  notes_ = nullptr;
  export_ = nullptr;
  help_ = nullptr;
  if (writeSettings) WriteSettingsFile();
}

void TOAKWin::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  // The settings are loaded before any companion is created.
  if (readSettings) ReadSettingsFile();
  UpdateBackground();
  help_ = new TPreTextWin(host_, this, MessageTable(msg::kProgramHelpTitle),
                          MessageTable(msg::kHelpFileName), std::string(), 6);
  export_ = new TPreTextWin(host_, this, MessageTable(msg::kTextWindowTitle),
                            MessageTable(msg::kNoName) + ".txt", std::string(), 6);
  // Without notesEnabled at this moment notes_ stays null for good, since SetUp does not run
  // twice.
  if (notesEnabled) {
    notes_ = new TNoteWin(host_, this, MessageTable(msg::kBlankTitle) + ".txt");
    notes_->ClearNotes();
  }
  colours_ = new TColWin(host_, this);
}

WindowSettingsFile TOAKWin::SettingsFile() const {
  WindowSettingsFile file = SettingsFileOf(state_);
  // A window over a document stores that document's own look.
  file.settings = settings();
  file.header.print = print();
  file.header.placement = placement();
  return file;
}

bool TOAKWin::WriteSettingsFile() const {
  if (settingsName.empty()) return false;
  return WriteWindowSettings(SettingsFolder(), settingsName, SettingsFile());
}

bool TOAKWin::ReadSettingsFile() {
  if (settingsName.empty()) return false;
  // Starts from the window's present values and is applied only after a successful read, so a
  // refused file changes nothing in the window.
  WindowSettingsFile file = SettingsFile();
  if (!ReadWindowSettings(SettingsFolder(), settingsName, state_.fileKind, state_.version, file))
    return false;
  ApplySettingsFile(file, state_);
  // The look, print values and placement are also set through the accessors, the same ones
  // SettingsFile reads them from.
  settings() = file.settings;
  print() = file.header.print;
  placement() = file.header.placement;
  return true;
}

void TOAKWin::PickRoleColour(int role) {
  if (!colours_ || role < 0 || role >= kColourRoles) return;
  auto r = size_t(role);
  // The colour window is given the address of the role's index in the settings block, not a copy.
  colours_->OpenForRole(&settings().colourIndices[r], state_.roleOptions[r], state_.roleTitles[r]);
  if (state_.colourEditsCount) SetChanged(true);
}

bool TOAKWin::Save() {
  // The notes title is renewed only after a successful save.
  if (!TPreWin::Save()) return false;
  if (notes_) notes_->SetNotesTitle();
  return true;
}

Status TOAKWin::OpenDocument() {
  // Runs before the read, so what an override frees is gone even when the read fails.
  FreeContents();
  Status status = ReadDocument();
  if (status != kOk) return status;
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
  const WindowPlacement& p = placement();
  // A stored placement that does not fit the present screen, perhaps saved on a larger one, gives
  // way to the default rectangle. With no screen, 1024 by 768 is assumed.
  if (PlacementFitsScreen(p, size.width(), size.height()))
    setGeometry(p.left, p.top, p.width, p.height);
  else
    PlaceAtDefaultRect();
  UpdateBackground();
  state_.nameConfirmed = true;
  placement().maximised = false;
  UpdateMenuChecks();
  MarkPictureDirty();
  update();
  return kOk;
}

void TOAKWin::Hide() {
  // The casts give the four window types one pointer type for the list; a companion that was not
  // created is skipped.
  for (TFileMsgWin* w : {static_cast<TFileMsgWin*>(help_), static_cast<TFileMsgWin*>(export_),
                         static_cast<TFileMsgWin*>(notes_), static_cast<TFileMsgWin*>(colours_)})
    if (w && w->isVisible()) w->hide();
  TPreWin::Hide();
}

void TOAKWin::ShowHelp(const std::string& name, const std::string& topic) {
  if (!help_) return;
  std::string text;
  // Loaded before the help window is touched, so on failure it keeps its former text.
  Status status = LoadHelpText(name, text);
  if (status != kOk) {
    ShowErrorMessage(status);
    return;
  }
  help_->PutText(text);
  help_->show();
  help_->raise();
  help_->SetHiddenMark(false);
  if (!topic.empty()) {
    help_->Search(topic, true);
    help_->searchText = topic;
  }
}

bool TOAKWin::CommandEnabled(int id) {
  if (id == cmd::kNotes) return notesEnabled && notes_;
  return TPreWin::CommandEnabled(id);
}

void TOAKWin::Command(int id) {
  if (id == cmd::kNotes) {
    if (!notes_) return;
    notes_->show();
    notes_->raise();
    notes_->SetHiddenMark(false);
    SetChanged(true);
  } else if (id >= cmd::kBackgroundColour && id <= cmd::kLastRoleColour) {
    // The offset from the first colour command is the role, so the background is role 0.
    PickRoleColour(id - cmd::kBackgroundColour);
  } else {
    TPreWin::Command(id);
  }
}

}  // namespace tabulo
