// "Copiar para o modo inteiro" and "Copiar para o modo real".
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/matrix/mode_convert.h"
#include "resources/named_ids.h"

namespace tabulo {
Status MatFrame::CopyToMode(MatrixDocument& d, MatKind target) {
  // As for the other commands that make matrices, an open entry edit comes first.
  if (EditInProgress()) return kOk;
  TMatData m;
  Status s = kInconsistent;
  if (target == mkInteger && d.kind() == mkReal) s = RealToExact(&poller_, d.matrix(), m);
  if (target == mkReal && d.kind() == mkInteger) s = ExactToReal(d.matrix(), m);
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  const int letter = workspace_.FindFreeLetter(target);
  if (letter < 1) {
    ShowError(kNoRoom);
    return kNoRoom;
  }
  StoreOutcome out = StoreMatrix(target, letter, std::move(m));
  if (out.stored && out.document) {
    out.document->notes =
        MessageTable(msg::kCopyOf) + " " + std::string(1, LetterName(d.letter())) + " " +
        MessageTable(target == mkInteger ? msg::kCopiedFromReal : msg::kCopiedFromInteger);
    if (target == mkReal) out.document->AutoFieldWidth();
    host_.DocumentChanged(*out.document);
  }
  return out.status;
}

void MatFrame::SetIntegerView(MatrixDocument& d, IntegerView view) {
  if (d.kind() != mkInteger) return;
  d.integerView = view;
  host_.DocumentChanged(d);
}

}  // namespace tabulo
