// The geometry of a small matrix: what the geometry window draws and the console prints.
#include "app/frame/geometry_messages.h"
#include "app/frame/geometry_text.h"
#include "app/frame/mat_frame.h"

namespace tabulo {

Status MatFrame::Geometry(int letterIndex, MatrixGeometry& facts, std::string& text) {
  const MatrixDocument* d = workspace_.At(activeKind(), letterIndex + 1);
  if (!d) {
    ShowError(kMatrixNotFound);
    return kMatrixNotFound;
  }
  return Geometry(*d, facts, text);
}

Status MatFrame::Geometry(const MatrixDocument& d, MatrixGeometry& facts, std::string& text) {
  Status s = AnalyseGeometry(d.matrix(), facts);
  if (s == kNotAMatrix) s = geometry_msg::kNotSmallSquare;
  if (s != kOk) {
    ShowError(s);
    return s;
  }
  text = GeometryText(facts, d.format.decimals);
  return kOk;
}

}  // namespace tabulo
