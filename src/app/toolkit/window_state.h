#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/toolkit/document_fields.h"
#include "app/toolkit/margins.h"
#include "core/documents/window_settings_file.h"

// A document window's own set-up, apart from its widgets and from what its document owns
// (DocumentFields): the file kind and version its settings file carries, the format and margins
// dialogs it shows, help slots, colour-role options and titles, and what only the settings file
// carries. Every window holds one, a matrix window too.
namespace tabulo {

struct WindowState {
  int32_t version = 1;
  int32_t fileKind = 0;
  int32_t formatDialogKind = 1;
  std::array<std::string, 15> helpNames;
  int16_t marginsKind = 1;
  std::array<int32_t, kColourRoles> roleOptions{};
  std::array<int32_t, kColourRoles> roleTitles{};
  bool colourEditsCount = true;

  // What only the settings file carries.
  int32_t extraTableFlag = 1;
  int32_t delay = 0;
  std::array<int16_t, kWindowValueCount> values = kDefaultWindowValues;
  SettingsTables firstTables, secondTables;
  std::array<char, kSecondFileBytes> secondFile{};

  // Role 0's option 0 and the others -1.
  WindowState();
};

// The settings file of a window with this set-up over these fields, and a read one applied to
// them (file kind and version were checked by the reader).
WindowSettingsFile SettingsFileOf(const WindowState& state, const DocumentFieldRefs& fields);
void ApplySettingsFile(const WindowSettingsFile& file, WindowState& state,
                       DocumentFieldRefs fields);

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
