#pragma once
#include <QColor>
#include <QFont>
#include <functional>
#include <string>

#include "gui/toolkit/companion_windows.h"
#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/font_slots.h"
#include "gui/toolkit/window_colours.h"

// A document window of its own fields: ten font slots, the palette and colour roles as its
// background, the settings file and the companion windows. The frame's message window is one.
// What it writes as its document and whom it tells of colour changes are given to it, so that
// no window needs to derive from it.
namespace tabulo {

class TPreTextWin;
class TColWin;

class TDocWin : public TFileMsgWin {
  Q_OBJECT

 public:
  explicit TDocWin(Host& host, QWidget* parent = nullptr);

  // Reads the settings file (when enabled) and creates the companions; runs once.
  void SetUp();
  CompanionWindows& companions() { return companions_; }
  TPreTextWin* helpWindow() const { return companions_.help(); }
  TPreTextWin* exportWindow() const { return companions_.exportWindow(); }
  TPreTextWin* notesWindow() const { return companions_.notes(); }
  TColWin* colourWindow() const { return companions_.colours(); }

  QFont SlotFont(int slot) const { return fonts_.SlotFont(slot); }
  bool ChooseFont(int slot) { return fonts_.ChooseFont(slot); }
  QColor Background() const { return colours_.Background(); }
  // Opens the colour window for role 0..14.
  void PickRoleColour(int role) { companions_.PickRoleColour(role); }

  // How the window writes its document: true when written. Without one there is nothing to
  // write, and writing succeeds.
  void SetWriter(std::function<bool()> write) { writer_ = std::move(write); }
  // Who hears that a colour role or the palette changed (the colour window passes the role's
  // option).
  void SetColourRoleObserver(std::function<void(int)> observer) {
    colourRoleObserver_ = std::move(observer);
  }

  bool WriteDocument() override { return !writer_ || writer_(); }
  void ColourRoleChanged(int option) override {
    if (colourRoleObserver_) colourRoleObserver_(option);
  }
  bool Save() override;
  Status OpenDocument() override;
  void Hide() override;
  void ShowHelp(const std::string& name, const std::string& topic) override;
  bool CommandEnabled(int id) override;
  void Command(int id) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

  FontSlots fonts_{*this};
  WindowColours colours_{*this};
  CompanionWindows companions_{*this};

 private:
  std::function<bool()> writer_;
  std::function<void(int)> colourRoleObserver_;
};

}  // namespace tabulo
