#pragma once
#include <string>

#include "gui/toolkit/pre_win.h"

// The top of the document window chain: the settings file, the four companion windows (help,
// text export, notes, colours), the colour-role commands and the notes command.
namespace tabulo {

class TPreTextWin;
class TNoteWin;
class TColWin;

class TOAKWin : public TPreWin {
  Q_OBJECT

 public:
  explicit TOAKWin(Host& host, QWidget* parent = nullptr);
  // Destroys the companions, then writes the settings file when enabled.
  ~TOAKWin() override;

  // Reads the settings file (when enabled) and creates the companions; runs once.
  void SetUp();

  TPreTextWin* helpWindow() const { return help_; }
  TPreTextWin* exportWindow() const { return export_; }
  TNoteWin* notesWindow() const { return notes_; }
  TColWin* colourWindow() const { return colours_; }

  // The settings file ("tabu.ini" for matrix windows); empty: none.
  std::string settingsName;
  bool readSettings = true;
  bool writeSettings = true;
  bool notesEnabled = false;

  // The settings file for the window as it is now.
  WindowSettingsFile SettingsFile() const;
  // Writes the settings file now; false when it cannot be written.
  bool WriteSettingsFile() const;
  // Reads and applies it; false when missing or refused (the window keeps its settings).
  bool ReadSettingsFile();

  virtual void FreeContents() {}
  // Opens the colour window for role 0..14.
  virtual void PickRoleColour(int role);

  bool Save() override;
  Status OpenDocument() override;
  void Hide() override;
  // Shows help resource `name` in the help window, then searches `topic` (exact case) when given.
  void ShowHelp(const std::string& name, const std::string& topic) override;

  bool CommandEnabled(int id) override;
  void Command(int id) override;

 private:
  TPreTextWin* help_ = nullptr;
  TPreTextWin* export_ = nullptr;
  TNoteWin* notes_ = nullptr;
  TColWin* colours_ = nullptr;
  bool setUp_ = false;
};

}  // namespace tabulo
