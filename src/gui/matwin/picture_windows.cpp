/*
 * Fetches the facts and text of a picture from the model and opens a window on them. The numbers
 * are computed once, at opening.
 */
#include "gui/matwin/picture_windows.h"

#include "app/frame/mat_frame.h"
#include "gui/matwin/geometry_win.h"
#include "gui/matwin/poly_picture_win.h"

namespace tabulo {
namespace {

QWidget* Shown(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

}  // namespace

QWidget* OpenGeometryWindow(MatFrame& model, const MatrixDocument& d, QWidget* parent) {
  MatrixGeometry facts;
  std::string text;
  // The facts are complete only on kOk, so no window is created otherwise.
  if (model.Geometry(d, facts, text) != kOk) return nullptr;
  return Shown(new TGeometryWin(model, facts, text, LetterName(d.letter()), parent));
}

QWidget* OpenPolyPictureWindow(MatFrame& model, const MatrixDocument& d, QWidget* parent) {
  PolyPicture facts;
  std::string text;
  if (model.ReportPicture(d, facts, text) != kOk) return nullptr;
  // Each call creates a new window, even for the same matrix.
  return Shown(new TPolyPictureWin(model, facts, text, LetterName(d.letter()), parent));
}

}  // namespace tabulo
