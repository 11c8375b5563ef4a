// The matrix generators of the frame: new matrices, rotations, projections, unimodular matrices
// and column copies.
#include "app/frame/command_scope.h"
#include "app/frame/mat_frame.h"

namespace tabulo {

// Letter indexes start at 0 and workspace slots at 1, so index 0 reads slot 1. The pointer refers
// to the document's own matrix, not a copy, so use it before anything is stored under that letter.
const TMatData* MatFrame::MatrixOf(MatKind kind, int letterIndex) const {
  const MatrixDocument* d = workspace_.At(kind, letterIndex + 1);
  return d ? &d->matrix() : nullptr;
}

// The common end of the generators: a failed result is shown and leaves the workspace untouched.
void MatFrame::StoreGenerated(MatKind kind, int letterIndex, GeneratorResult result) {
  if (result.status != kOk) {
    ShowError(result.status);
    return;
  }
  StoreOutcome out = StoreMatrix(kind, letterIndex + 1, std::move(result.matrix));
  // When the user declines to overwrite, out.document still points at the old document. Testing
  // stored keeps the new notes off the old matrix.
  if (out.stored && out.document) {
    out.document->notes = std::move(result.notes);
    // StoreMatrix told the host about the matrix before the notes were set, so the host is told
    // again.
    host_.DocumentChanged(*out.document);
  }
}

void MatFrame::NewMatrix(int letterIndex, const NewMatrixRequest& request) {
  CommandScope scope(*this);
  // Read once, so the generator and the slot it is stored in agree on the kind.
  MatKind kind = workKind();
  StoreGenerated(kind, letterIndex,
                 kind == mkInteger ? CreateIntegerMatrix(request)
                                   : CreateMatrix(kind, request, ActiveLookup()));
}

void MatFrame::Rotation2D(int letterIndex, const std::string& degrees) {
  if (EditInProgress()) return;
  // The member function hides the free function of the same name, so the tabulo:: qualifier is
  // needed here and in the calls below. The result goes to the real workspace whatever mode is
  // active.
  StoreGenerated(mkReal, letterIndex, tabulo::Rotation2D(degrees));
}

void MatFrame::Rotation3D(int axisLetter, int letterIndex, const Rotation3DRequest& fields) {
  if (EditInProgress()) return;
  Rotation3DRequest request = fields;
  // The flag tells a chosen but empty letter (true, with a null axis) from an axis typed in the
  // fields (false, also null).
  request.axisFromLetter = axisLetter >= 0;
  request.axis = request.axisFromLetter ? MatrixOf(mkReal, axisLetter) : nullptr;
  StoreGenerated(mkReal, letterIndex, tabulo::Rotation3D(request));
}

void MatFrame::PythagoreanRotation(int axisLetter, int angleLetter, int letterIndex,
                                   const PythagoreanRequest& fields) {
  CommandScope scope(*this);
  if (EditInProgress()) return;
  PythagoreanRequest request = fields;
  request.axisFromLetter = axisLetter >= 0;
  request.axis = request.axisFromLetter ? MatrixOf(mkInteger, axisLetter) : nullptr;
  // Axis and angle are chosen independently, so one may come from a letter while the other comes
  // from the fields.
  request.angleFromLetter = angleLetter >= 0;
  request.angle = request.angleFromLetter ? MatrixOf(mkInteger, angleLetter) : nullptr;
  request.poller = &poller_;
  StoreGenerated(mkInteger, letterIndex, tabulo::PythagoreanRotation(request));
}

void MatFrame::ProjectReflect(int axisLetter, int letterIndex, bool projection) {
  if (EditInProgress()) return;
  // An empty axis letter arrives at the generator as null; it is not checked here.
  StoreGenerated(mkReal, letterIndex,
                 tabulo::ProjectReflect(MatrixOf(mkReal, axisLetter), projection));
}

void MatFrame::ProjectReflectInteger(int axisLetter, int letterIndex, bool projection) {
  CommandScope scope(*this);
  if (EditInProgress()) return;
  StoreGenerated(
      mkInteger, letterIndex,
      tabulo::ProjectReflectInteger(MatrixOf(mkInteger, axisLetter), projection, &poller_));
}

void MatFrame::RandomUnimodular(const std::string& rows, int letterIndex) {
  StoreGenerated(mkInteger, letterIndex, tabulo::RandomUnimodular(rows));
}

void MatFrame::CopyColumn(int sourceLetter, int letterIndex, const std::string& column) {
  if (EditInProgress()) return;
  // The column is copied into a result of its own before anything is stored, so the source and
  // target letters may be the same.
  StoreGenerated(workKind(), letterIndex,
                 tabulo::CopyColumn(MatrixOf(workKind(), sourceLetter), column));
}

}  // namespace tabulo
