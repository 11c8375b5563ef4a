#pragma once
#include <QMainWindow>
#include <string>

#include "app/host.h"
#include "app/toolkit/format_rules.h"
#include "app/toolkit/window_state.h"
#include "core/status.h"
#include "gui/toolkit/window_menus.h"

class QAction;

// The common base of the program's windows: file name and dialog state, the changed, confirmed
// and hidden marks, the number format, the message operations, the save and open flow, help
// commands, and the command routing (the menus and key tables are its WindowMenus). The windows
// hold what else they use (font slots, colours, an off-screen picture, companion windows) as
// companions, which reach the window's state through the accessors here and report back
// through its hooks.
namespace tabulo {

class TFileMsgWin : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFileMsgWin(Host& host, QWidget* parent = nullptr);

  Host& host() { return host_; }
  // The window's own state. What it shows and edits of a document (fonts and colours, print
  // values, placement, file name, changed and hidden marks) is reached through the accessors
  // below: a window over a document of the model finds it in that document.
  WindowState& state() { return state_; }
  const WindowState& state() const { return state_; }
  WindowSettingsBlock& settings() { return *settings_; }
  const WindowSettingsBlock& settings() const { return *settings_; }
  PrintSettings& print() { return *print_; }
  const PrintSettings& print() const { return *print_; }
  WindowPlacement& placement() { return *placement_; }
  const WindowPlacement& placement() const { return *placement_; }
  bool changed() const { return *changed_; }
  void SetChanged(bool changed) { *changed_ = changed; }
  bool hiddenMark() const { return *hidden_; }
  void SetHiddenMark(bool hidden) { *hidden_ = hidden; }
  const std::string& fileName() const { return *fileName_; }
  void SetFileName(const std::string& name) { *fileName_ = name; }
  // The format the number-format dialog starts from.
  virtual WindowFormat CurrentFormat() const;

  // --- messages, through the host ---
  // 1 ok, 6 sim, 7 não, 2 cancel or Escape.
  int AskUser(const std::string& title, const std::string& text, AskKind kind);
  void ShowErrorMessage(Status n, const std::string& title = std::string());
  int AskText(int titleEntry, int promptEntry, std::string& buffer, int bufferSize);
  int AskNumber(int titleEntry, int promptEntry, int32_t lowest, int32_t highest, int32_t& value,
                bool showRange);

  // --- the document flow ---
  // 0 or the message number to show.
  virtual Status ReadDocument() { return kOk; }
  virtual void DestroyDocument() {}
  // True when written.
  virtual bool WriteDocument() { return true; }
  // True when the window may lose its changes (saved, or "não"); false on "cancelar".
  virtual bool AskSaveChanges();
  // The save flow; true when the document was written.
  virtual bool Save();
  virtual void MarkUnchanged() { SetChanged(false); }
  // The title: the file name without extension, "salvar mudanças para " in front while saving.
  virtual void SetTitle(bool saving, const std::string& suffix = std::string());
  virtual void OpenCommand();
  virtual Status OpenDocument();
  virtual void CloseAsking();
  // Hides the window and sets the hidden mark.
  virtual void Hide();
  virtual void ShowHelp(const std::string& name, const std::string& topic);
  virtual void FormatChanged();
  // Runs the number-format dialog (command 105).
  virtual void FormatCommand();
  // Checks and stores a format the format dialog read: 0, 6 or 17.
  virtual Status ApplyFormat(int decimals, int fieldWidth, bool scientific);
  // Runs the margins dialog (command 304).
  void MarginsCommand();
  // Whether edits of the window's settings (margins, colours) count as changes.
  virtual bool SettingEditsCount() const { return state_.colourEditsCount; }
  // What the companions report: a font was picked for a slot; a colour role or the palette
  // changed (the colour window passes the role's option).
  virtual void FontChanged(int) {}
  virtual void ColourRoleChanged(int) {}

  // --- commands ---
  // Runs the command when its enabler allows it.
  void RunCommand(int id);
  virtual bool CommandEnabled(int id);
  virtual void Command(int id);
  // Builds the menu bar and the key table of resource `name`.
  void LoadMenu(const std::string& name);
  // The action of a menu item, or null.
  QAction* CommandAction(int id) const;
  // Runs every item's enabler, as before a menu opens.
  void UpdateEnablers();

 protected:
  // The default rectangle: left = random mod 80, top = random mod 30 + caption and menu height,
  // width = height = 2/3 of the screen height.
  void PlaceAtDefaultRect();
  static int ScreenHeight();
  static int CaptionAndMenuHeight();
  // Makes the window show and edit a document's own fields in place of its own state's.
  void BindToDocument(WindowSettingsBlock& settings, PrintSettings& print,
                      WindowPlacement& placement, std::string& fileName, bool& changed,
                      bool& hidden);

  Host& host_;
  WindowState state_;
  int32_t formatDialogPosition_[2] = {-1, -1};

 private:
  WindowSettingsBlock* settings_ = &state_.settings;
  PrintSettings* print_ = &state_.print;
  WindowPlacement* placement_ = &state_.placement;
  std::string* fileName_ = &state_.dialog.fileName;
  bool* changed_ = &state_.changed;
  bool* hidden_ = &state_.hidden;

  WindowMenus menus_{*this};
};

}  // namespace tabulo
