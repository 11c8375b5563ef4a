/*
 * Lays a matrix out as fixed-width text columns, checking a size estimate before any text is
 * built.
 */
#include "core/documents/text_export.h"

#include <new>

#include "core/numbers/number_text.h"

namespace tabulo {

Status ExportMatrixText(const TMatData& m, const EntryFormat& format, std::string& out) {
  // Computed in 64 bits from the dimensions alone: 3 rows, 4 columns and field width 10 give 12 *
  // 4 * 4 = 192.
  const int64_t measure = (int64_t(format.fieldWidth) + 2) * (int64_t(m.rows) + 1) * m.cols;
  if (measure > kMaxExportText) return kNoRoom;
  try {
    std::string text;
    for (int32_t i = 0; i < m.rows; ++i) {
      for (int32_t j = 0; j < m.cols; ++j) {
        text += PadLeft(format.fieldWidth, FormatEntry(m, int64_t(i) * m.cols + j, format));
        text += "  ";
      }
      text += "\r\n";
    }
    out = std::move(text);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

}  // namespace tabulo
