#pragma once
#include <QColor>
#include <QFont>
#include <string>

#include "gui/toolkit/companion_windows.h"
#include "gui/toolkit/file_msg_win.h"
#include "gui/toolkit/font_slots.h"
#include "gui/toolkit/window_colours.h"

// A document window of its own state: ten font slots, the palette and colour roles as its
// background, the settings file and the companion windows. The frame's message window is one.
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
};

}  // namespace tabulo
