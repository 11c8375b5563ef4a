/*
 * Keeps a two-way choice as one short text line and falls back to the decimal point on any read
 * failure.
 */
#include "core/documents/sheet_settings.h"

#include "core/documents/bounded_read.h"
#include "core/documents/file_io.h"
#include "core/documents/settings_folder.h"

namespace tabulo {

bool ReadSheetDecimalComma(const std::string& folder) {
  std::string text;
  if (ReadRegularFile(SettingsPath(folder, kSheetSettingsName), 256, text) != kOk) return false;
  // Comparing only the start makes the line feed after the comma irrelevant.
  return text.starts_with("decimal=,");
}

bool WriteSheetDecimalComma(const std::string& folder, bool comma) {
  return EnsureFolder(folder) && SaveFileSafely(SettingsPath(folder, kSheetSettingsName),
                                                comma ? "decimal=,\n" : "decimal=.\n");
}

}  // namespace tabulo
