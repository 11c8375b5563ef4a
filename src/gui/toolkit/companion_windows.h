#pragma once
#include <string>

#include "core/documents/window_settings_file.h"

// What a document window keeps beside itself: the settings file ("tabu.ini" for matrix windows)
// and the four companion windows (help, text export, notes, colours), with the notes and
// colour-role commands that open them.
namespace tabulo {

class TFileMsgWin;
class TPreTextWin;
class TColWin;

class CompanionWindows {
 public:
  explicit CompanionWindows(TFileMsgWin& owner) : owner_(owner) {}
  // Destroys the companions, then writes the settings file when enabled.
  ~CompanionWindows();
  CompanionWindows(const CompanionWindows&) = delete;
  CompanionWindows& operator=(const CompanionWindows&) = delete;

  // Reads the settings file (when enabled) and creates the companions; runs once.
  void SetUp();

  TPreTextWin* help() const { return help_; }
  TPreTextWin* exportWindow() const { return export_; }
  TPreTextWin* notes() const { return notes_; }
  TColWin* colours() const { return colours_; }

  // The settings file; empty: none.
  std::string settingsName;
  bool readSettings = true;
  bool writeSettings = true;
  bool notesEnabled = false;

  // The settings file for the owner as it is now.
  WindowSettingsFile SettingsFile() const;
  // Writes the settings file now; false when it cannot be written.
  bool WriteSettingsFile() const;
  // Reads and applies it; false when missing or refused (the owner keeps its settings).
  bool ReadSettingsFile();

  // Opens the colour window for role 0..14.
  void PickRoleColour(int role);
  // Hides the visible companions.
  void HideAll();
  // Shows help resource `name` in the help window, then searches `topic` (exact case) when given.
  void ShowHelp(const std::string& name, const std::string& topic);
  // After a save: the notes title names the file.
  void FileNamed();

  // The notes command and the colour-role commands: true when `id` was one of them.
  bool CommandEnabled(int id, bool& enabled) const;
  bool Command(int id);

 private:
  TFileMsgWin& owner_;
  TPreTextWin* help_ = nullptr;
  TPreTextWin* export_ = nullptr;
  TPreTextWin* notes_ = nullptr;
  TColWin* colours_ = nullptr;
  bool setUp_ = false;
};

}  // namespace tabulo
