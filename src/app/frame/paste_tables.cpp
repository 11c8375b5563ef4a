// Pasting a text in one of the table forms of spreadsheets, CSV, LaTeX and Markdown.
#include "app/frame/mat_frame.h"
#include "core/documents/pasted_table.h"

namespace tabulo {

bool MatFrame::PasteTableForm(const std::string& text) {
  // Integer mode keeps fractions and decimals exact; the other modes paste reals, as the
  // number extraction does.
  const MatKind kind = activeKind() == mkInteger ? mkInteger : mkReal;
  TMatData m;
  Status s = kOk;
  if (!ReadPastedTable(&poller_, text, kind, m, s)) return false;
  if (s.shown())
    ShowError(s);
  else if (s == kOk)
    StoreMatrix(kind, 0, std::move(m));
  return true;
}

}  // namespace tabulo
