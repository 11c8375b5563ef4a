#pragma once
#include "resources/named_ids.h"

// The command ids of the table-format items: "Importar" in the frame's menus, the rest in the
// matrix window's.
namespace tabulo {

inline constexpr int kImportCommand = cmd::kImport;
inline constexpr int kExportTableCommand = cmd::kExport;
inline constexpr int kCopySheetCommand = cmd::kSpreadsheetFormat;
inline constexpr int kCopyLatexCommand = cmd::kLatexFormat;
inline constexpr int kCopyMarkdownCommand = cmd::kMarkdownFormat;
inline constexpr int kCopyOneLineCommand = cmd::kOneLineFormat;
inline constexpr int kSheetCommaCommand = cmd::kDecimalCommaFormat;
inline constexpr int kToIntegerCommand = cmd::kCopyToIntegerMode;
inline constexpr int kToRealCommand = cmd::kCopyToRealMode;
inline constexpr int kNumeratorsViewCommand = cmd::kNumeratorsExact;  // then fractions, decimals
inline constexpr int kDecimalsViewCommand = cmd::kDecimalsExact;

}  // namespace tabulo
