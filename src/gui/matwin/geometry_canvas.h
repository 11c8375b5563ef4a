#pragma once
#include <QPointF>
#include <array>
#include <vector>

#include "core/analysis/geometry.h"
#include "gui/toolkit/picture_canvas.h"

// The picture of what a 2 x 2 or 3 x 3 matrix does: the unit square (cube) and the letter F
// before and after the matrix of the slider's point on the path from the identity, coloured by
// orientation; the images of the basis vectors, labelled; the invariant lines with their
// eigenvalues. Space is shown in an orthographic view that the mouse turns.
namespace tabulo {

class TGeometryCanvas : public TPictureCanvas {
  Q_OBJECT
 public:
  TGeometryCanvas(const MatrixGeometry& geometry, QWidget* parent);

  // The point t in [0, 1] of the path (1 - t) I + t A drawn as "after".
  void SetPathPoint(Real t);
  Real pathPoint() const { return t_; }
  // The turn of the view of space, in radians (about the vertical axis, then the horizontal).
  void SetView(double yaw, double pitch);
  double yaw() const { return yaw_; }
  double pitch() const { return pitch_; }

 protected:
  void Draw(QPainter& p, const QSize& size) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

 private:
  using Point = std::array<Real, 3>;
  // p mapped by the matrix of the current path point.
  Point Map(const Point& p) const;
  // A point of the plane or of space in the view's two coordinates, before scaling.
  QPointF Project(const Point& p) const;
  // The largest projected extent of everything drawn at either end of the path, so the scale
  // stays put while the slider moves.
  double Extent() const;

  MatrixGeometry g_;
  Real t_ = 1;
  double yaw_ = -0.6, pitch_ = 0.45;
  QPoint dragFrom_;
  std::vector<Real> path_;  // the current matrix, row-major
};

}  // namespace tabulo
