#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/host.h"
#include "app/toolkit/margins.h"
#include "core/documents/settings_block.h"
#include "core/documents/window_settings_file.h"

// What a document window keeps apart from its widgets: file name and marks, number format, help
// slots, print settings, fonts, palette and colour roles, placement. A window without a document
// of the model (text, colour and message windows) owns all of it. A matrix window uses only its
// set-up here (help slots, colour-role options and titles, margins kind, file kind and version):
// its document owns the rest, and the window edits the document's fields.
namespace tabulo {

struct WindowState {
  FileDialogState dialog;
  bool changed = false;
  bool nameConfirmed = false;
  bool hidden = false;
  int32_t version = 1;
  int32_t fileKind = 0;
  int16_t decimals = 5;
  int16_t fieldWidth = 7;
  int16_t minimumFieldWidth = 3;
  bool scientific = false;
  int32_t formatDialogKind = 1;
  Real roundingUnit = 1e-5L;
  std::array<std::string, 15> helpNames;
  PrintSettings print;
  int16_t marginsKind = 1;
  WindowSettingsBlock settings;  // fonts, text colours, role indices, palette
  std::array<int32_t, kColourRoles> roleOptions{};
  std::array<int32_t, kColourRoles> roleTitles{};
  bool colourEditsCount = true;

  // Where the window stands, and what only the settings file carries.
  WindowPlacement placement;
  int32_t extraTableFlag = 1;
  int32_t delay = 0;
  std::array<int16_t, kWindowValueCount> values = kDefaultWindowValues;
  SettingsTables firstTables, secondTables;
  std::array<char, kSecondFileBytes> secondFile{};

  // Defaults for a screen of `pixelsPerInch`: the ten font slots, the palette, every role on
  // index 19, role 0's option 0 and the others -1.
  explicit WindowState(int32_t pixelsPerInch = 96);
};

// The settings file of a window in this state, and a read one applied to it (file kind and
// version were checked by the reader).
WindowSettingsFile SettingsFileOf(const WindowState& state);
void ApplySettingsFile(const WindowSettingsFile& file, WindowState& state);

// Format dialog kinds, a set of bits naming the fields the dialog shows (1 decimals, 2 width,
// 4 scientific), each with its own template: "FW", "FWDP", "DPSN", "FWDPSN", "FWDPTAB".
inline constexpr int32_t kWidthFormat = 2;
inline constexpr int32_t kWidthDecimalsFormat = 3;
inline constexpr int32_t kDecimalsScientificFormat = 5;
inline constexpr int32_t kWidthDecimalsScientificFormat = 15;
inline constexpr int32_t kWidthDecimalsTabFormat = 19;

// The format dialog's template for a format dialog kind; anything else is "DP".
std::string FormatTemplateName(int32_t kind);

// The file name without folder and extension ("/tmp/mat1.fma" -> "mat1").
std::string BaseName(const std::string& path);
// The file name without its folder.
std::string FileNamePart(const std::string& path);

// The save-changes question: "salvar mudanças para " + the base name + "?".
std::string SaveChangesText(const std::string& fileName);

}  // namespace tabulo
