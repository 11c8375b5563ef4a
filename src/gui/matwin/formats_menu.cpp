/*
 * Connects the format items of the matrix window's menu to the model. RunFormatsCommand carries
 * out an id or reports that it is not its own, FormatsCommandEnabled decides by the document's
 * kind, and UpdateFormatsChecks copies the model's and the document's state into the check marks.
 * The view commands are handled as a range of consecutive ids throughout.
 */
#include "gui/matwin/formats_menu.h"

#include <QAction>

#include "app/frame/format_commands.h"
#include "app/frame/mat_frame.h"

namespace tabulo {

bool RunFormatsCommand(MatFrame& model, MatrixDocument& d, int id) {
  switch (id) {
    case kExportTableCommand:
      model.ExportMatrixCommand(d);
      return true;
    case kCopySheetCommand:
      // The sheet copy follows the decimal-comma choice held by the model, the same one
      // kSheetCommaCommand toggles below.
      model.CopyMatrixAs(d, model.SheetDecimalComma() ? CopyForm::kSheetComma : CopyForm::kSheet);
      return true;
    case kCopyLatexCommand:
      model.CopyMatrixAs(d, CopyForm::kLatex);
      return true;
    case kCopyMarkdownCommand:
      model.CopyMatrixAs(d, CopyForm::kMarkdown);
      return true;
    case kCopyOneLineCommand:
      model.CopyMatrixAs(d, CopyForm::kOneLine);
      return true;
    case kSheetCommaCommand:
      model.SetSheetDecimalComma(!model.SheetDecimalComma());
      return true;
    case kToIntegerCommand:
      model.CopyToMode(d, mkInteger);
      return true;
    case kToRealCommand:
      model.CopyToMode(d, mkReal);
      return true;
    default:
      if (id < kNumeratorsViewCommand || id > kDecimalsViewCommand) return false;
      // The offset in the id range is the enum value: the id after kNumeratorsViewCommand gives
      // IntegerView(1). The ids and IntegerView must therefore keep the same order.
      model.SetIntegerView(d, IntegerView(id - kNumeratorsViewCommand));
      return true;
  }
}

bool FormatsCommandEnabled(MatFrame&, const MatrixDocument& d, int id) {
  if (id == kToIntegerCommand) return d.kind() == mkReal;
  if (id == kToRealCommand) return d.kind() == mkInteger;
  if (id >= kNumeratorsViewCommand && id <= kDecimalsViewCommand) return d.kind() == mkInteger;
  return true;
}

void UpdateFormatsChecks(MatFrame& model, const MatrixDocument& d,
                         const std::function<QAction*(int)>& action) {
  // The lookup may return null for an id without an action, and that item is then skipped.
  if (QAction* a = action(kSheetCommaCommand)) {
    a->setCheckable(true);
    a->setChecked(model.SheetDecimalComma());
  }
  for (int id = kNumeratorsViewCommand; id <= kDecimalsViewCommand; ++id)
    if (QAction* a = action(id)) {
      a->setCheckable(true);
      // Reverses the offset used in RunFormatsCommand, so at most one view is checked.
      a->setChecked(int(d.integerView) == id - kNumeratorsViewCommand);
    }
}

}  // namespace tabulo
