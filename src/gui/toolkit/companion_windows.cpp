/*
 * Owns the secondary windows of one document window and connects the owner's settings with a file.
 * SetUp reads the settings first and then creates the windows; the destructor deletes the windows
 * and then writes the settings. Until SetUp has run the window pointers are null, and the methods
 * here that use them test for that.
 */
#include "gui/toolkit/companion_windows.h"

#include "app/message_table.h"
#include "app/toolkit/help_text.h"
#include "core/documents/settings_folder.h"
#include "gui/toolkit/col_win.h"
#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/text_win.h"
#include "resources/named_ids.h"

namespace tabulo {

CompanionWindows::~CompanionWindows() {
  delete colours_;
  delete notes_;
  delete export_;
  delete help_;
  // Cleared so that nothing reached while the settings are written can find a deleted window.
  colours_ = nullptr;
  notes_ = nullptr;
  export_ = nullptr;
  help_ = nullptr;
  // This reads the owner's state and fields, so the owner must still be usable when this object is
  // destroyed.
  if (writeSettings) WriteSettingsFile();
}

void CompanionWindows::SetUp() {
  if (setUp_) return;
  // Set before the work starts, so that a nested call cannot create a second set of windows.
  setUp_ = true;
  if (readSettings) ReadSettingsFile();
  Host& host = owner_.host();
  help_ = new TPreTextWin(host, &owner_, MessageTable(msg::kProgramHelpTitle),
                          MessageTable(msg::kHelpFileName), std::string(), 6);
  export_ = new TPreTextWin(host, &owner_, MessageTable(msg::kTextWindowTitle),
                            MessageTable(msg::kNoName) + ".txt", std::string(), 6);
  if (notesEnabled) {
    notes_ = TPreTextWin::NewNotes(host, owner_, MessageTable(msg::kBlankTitle) + ".txt");
    notes_->ClearNotes();
  }
  colours_ = new TColWin(host, &owner_);
}

WindowSettingsFile CompanionWindows::SettingsFile() const {
  return SettingsFileOf(owner_.state(), owner_.fields());
}

bool CompanionWindows::WriteSettingsFile() const {
  if (settingsName.empty()) return false;
  return WriteWindowSettings(SettingsFolder(), settingsName, SettingsFile());
}

bool CompanionWindows::ReadSettingsFile() {
  if (settingsName.empty()) return false;
  // Filled from the owner first, then overwritten by the read. The result is applied only after a
  // successful read, so a failure leaves the owner untouched.
  WindowSettingsFile file = SettingsFile();
  const WindowState& state = owner_.state();
  if (!ReadWindowSettings(SettingsFolder(), settingsName, state.fileKind, state.version, file))
    return false;
  ApplySettingsFile(file, owner_.state(), owner_.fields());
  return true;
}

void CompanionWindows::PickRoleColour(int role) {
  if (!colours_ || role < 0 || role >= kColourRoles) return;
  auto r = size_t(role);
  WindowState& state = owner_.state();
  // The colour window gets the address inside the owner's settings, so its clicks change the role
  // directly.
  colours_->OpenForRole(&owner_.settings().colourIndices[r], state.roleOptions[r],
                        state.roleTitles[r]);
  // The owner is marked when the window opens, whether or not a colour is then picked.
  if (state.colourEditsCount) owner_.SetChanged(true);
}

void CompanionWindows::HideAll() {
  for (TFileMsgWin* w : {static_cast<TFileMsgWin*>(help_), static_cast<TFileMsgWin*>(export_),
                         static_cast<TFileMsgWin*>(notes_), static_cast<TFileMsgWin*>(colours_)})
    if (w && w->isVisible()) w->hide();
}

void CompanionWindows::ShowHelp(const std::string& name, const std::string& topic) {
  if (!help_) return;
  std::string text;
  Status status = LoadHelpText(name, text);
  // On failure the help window keeps its earlier text and is not brought up.
  if (status != kOk) {
    owner_.ShowErrorMessage(status);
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

void CompanionWindows::FileNamed() {
  if (notes_) notes_->SetNotesTitle();
}

bool CompanionWindows::CommandEnabled(int id, bool& enabled) const {
  if (id != cmd::kNotes) return false;
  enabled = notesEnabled && notes_;
  return true;
}

bool CompanionWindows::Command(int id) {
  if (id == cmd::kNotes) {
    // Still true, because the id was recognised even though there is no window to show.
    if (!notes_) return true;
    notes_->show();
    notes_->raise();
    notes_->SetHiddenMark(false);
    owner_.SetChanged(true);
    return true;
  }
  // The role is the distance from the first colour command: kBackgroundColour gives role 0, the
  // next id role 1.
  if (id < cmd::kBackgroundColour || id > cmd::kLastRoleColour) return false;
  PickRoleColour(id - cmd::kBackgroundColour);
  return true;
}

}  // namespace tabulo
