// The picture of the report's characteristic polynomial: what the picture window draws and the
// console prints.
#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"
#include "app/frame/report_picture_messages.h"
#include "app/frame/report_picture_text.h"

namespace tabulo {

Status MatFrame::ReportPicture(int letterIndex, PolyPicture& facts, std::string& text) {
  CommandScope scope(*this);
  const MatrixDocument* d = workspace_.At(workKind(), letterIndex + 1);
  if (!d) {
    ShowError(kMatrixNotFound);
    return kMatrixNotFound;
  }
  return ReportPicture(*d, facts, text);
}

Status MatFrame::ReportPicture(const MatrixDocument& d, PolyPicture& facts, std::string& text) {
  CommandScope scope(*this);  // the roots poll for the stop
  const TMatData& m = d.matrix();
  Status s = m.kind == mkReal && m.rows == m.cols && m.rows > 0
                 ? ComputePolyPicture(m, &poller_, facts)
                 : picture_msg::kNotSquareReal;
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  text = PolyPictureText(facts, d.format.decimals);
  return kOk;
}

}  // namespace tabulo
