// The formula matrix command of the frame.
#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/formula/formula_fill.h"
#include "resources/named_ids.h"

namespace tabulo {

Status MatFrame::FormulaMatrix(int letterIndex, const std::string& rowsText,
                               const std::string& colsText, const std::string& formula) {
  CommandScope scope(*this);
  if (EditInProgress()) return kOk;
  FormulaFill fill;
  Status s = FillFormula(formula_, rowsText, colsText, formula, &poller_, fill);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  if (workKind() == mkInteger) return kOk;
  TMatData m;
  m.kind = workKind();
  m.rows = fill.rows;
  m.cols = fill.cols;
  m.entries = std::move(fill.entries);
  if (m.kind == mkReal)
    for (TCplx& z : m.entries) z.im = 0;
  StoreOutcome out = StoreMatrix(m.kind, letterIndex + 1, std::move(m));
  // The notes name the formula even when the user kept the old matrix.
  if (MatrixDocument* d = workspace_.At(workKind(), letterIndex + 1)) {
    d->notes = MessageTable(msg::kFormulaNote) + " " + formula;
    host_.DocumentChanged(*d);
  }
  return out.status;
}

}  // namespace tabulo
