#pragma once
#include <QMainWindow>
#include <memory>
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
// through its hooks. What a window shows and edits of a document is the document's: a window
// over a document of the model reaches that document's fields and holds no copy of them; any
// other window owns a DocumentFields.
namespace tabulo {

class TFileMsgWin : public QMainWindow {
  Q_OBJECT

 public:
  // A window of its own fields, at the default rectangle.
  explicit TFileMsgWin(Host& host, QWidget* parent = nullptr);
  // A window over a document, which owns the fields the window shows and edits.
  TFileMsgWin(Host& host, DocumentFieldRefs documentFields, QWidget* parent);
  ~TFileMsgWin() override;

  Host& host() { return host_; }
  // The window's own set-up.
  WindowState& state() { return state_; }
  const WindowState& state() const { return state_; }
  // What it shows and edits of its document (its own fields when it has no document).
  DocumentFieldRefs fields() { return fields_; }
  WindowSettingsBlock& settings() { return fields_.settings; }
  const WindowSettingsBlock& settings() const { return fields_.settings; }
  PrintSettings& print() { return fields_.print; }
  const PrintSettings& print() const { return fields_.print; }
  WindowPlacement& placement() { return fields_.placement; }
  const WindowPlacement& placement() const { return fields_.placement; }
  bool changed() const { return fields_.changed; }
  void SetChanged(bool changed) { fields_.changed = changed; }
  bool hiddenMark() const { return fields_.hidden; }
  void SetHiddenMark(bool hidden) { fields_.hidden = hidden; }
  bool nameConfirmed() const { return fields_.nameConfirmed; }
  void SetNameConfirmed(bool confirmed) { fields_.nameConfirmed = confirmed; }
  const std::string& fileName() const { return fields_.fileName; }
  void SetFileName(const std::string& name) { fields_.fileName = name; }
  // The format the number-format dialog starts from. A window over a document of the model
  // answers this and the other format hooks from its document.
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
  // The open and save dialogs' state.
  FileDialogState& fileDialog() { return fields_.dialog; }

  Host& host_;
  WindowState state_;
  int32_t formatDialogPosition_[2] = {-1, -1};

 private:
  // The default rectangle, drawn from the random sequence.
  static WindowPlacement DefaultRect();
  // The number format of a window of its own fields.
  NumberFormat& ownFormat();
  const NumberFormat& ownFormat() const;

  std::unique_ptr<DocumentFields> own_;  // none for a window over a document
  DocumentFieldRefs fields_;
  WindowMenus menus_{*this};
};

}  // namespace tabulo
