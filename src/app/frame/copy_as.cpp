// "Copiar como": a matrix as spreadsheet, LaTeX, Markdown or one-line text on the clipboard.
#include "app/frame/mat_frame.h"
#include "core/documents/settings_folder.h"
#include "core/documents/sheet_settings.h"

namespace tabulo {

std::string MatFrame::CopyMatrixAs(MatrixDocument& d, CopyForm form) {
  std::string text;
  Status s = CopyFormText(d.matrix(), d.format.decimals, form, text);
  if (s != kOk) {
    ShowError(s);
    return std::string();
  }
  host_.WriteClipboardText(text);
  return text;
}

bool MatFrame::SheetDecimalComma() {
  if (sheetDecimalComma_ < 0) sheetDecimalComma_ = ReadSheetDecimalComma(SettingsFolder());
  return sheetDecimalComma_ == 1;
}

void MatFrame::SetSheetDecimalComma(bool comma) {
  sheetDecimalComma_ = comma ? 1 : 0;
  // A settings folder that cannot be written only loses the choice for the next run.
  WriteSheetDecimalComma(SettingsFolder(), comma);
}

}  // namespace tabulo
