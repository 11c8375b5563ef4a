#pragma once
#include <string>

// The one remembered choice of the spreadsheet copies: decimal point or decimal comma. It lives
// in a small text file of its own, "planilha.ini", beside the binary settings files, whose
// layouts stay as they are. The file holds one line, "decimal=." or "decimal=,".
namespace tabulo {

inline constexpr const char* kSheetSettingsName = "planilha.ini";

// True when the file in folder asks for decimal commas; false when it is missing or says
// anything else.
bool ReadSheetDecimalComma(const std::string& folder);

// Writes the choice, creating the folder; false when it cannot be written.
bool WriteSheetDecimalComma(const std::string& folder, bool comma);

}  // namespace tabulo
