#pragma once

// The command ids of the table-format items: "Importar" in the frame's menus, the rest in the
// matrix window's.
namespace tabulo {

inline constexpr int kImportCommand = 30700;
inline constexpr int kExportTableCommand = 30701;
inline constexpr int kCopySheetCommand = 30702;
inline constexpr int kCopyLatexCommand = 30703;
inline constexpr int kCopyMarkdownCommand = 30704;
inline constexpr int kCopyOneLineCommand = 30705;
inline constexpr int kSheetCommaCommand = 30706;
inline constexpr int kToIntegerCommand = 30707;
inline constexpr int kToRealCommand = 30708;
inline constexpr int kNumeratorsViewCommand = 30709;  // then fractions, decimals
inline constexpr int kDecimalsViewCommand = 30711;

}  // namespace tabulo
