#pragma once
#include <QRectF>

#include "core/analysis/poly_picture.h"
#include "gui/toolkit/picture_canvas.h"

// The picture of a characteristic polynomial: on the left the graph of p over the model's
// stretch of the real axis, cut to the values shown, with the real roots marked on the axis; on
// the right the square of the complex plane with the unit circle and every root, labelled with
// its value and multiplicity.
namespace tabulo {

class TPolyPictureCanvas : public TPictureCanvas {
  Q_OBJECT

 public:
  TPolyPictureCanvas(const PolyPicture& picture, QWidget* parent);

  const PolyPicture& picture() const { return g_; }
  // Where the two panels go in a picture of `size`: the graph, then the plane (a square).
  static void Panels(const QSize& size, QRectF& graph, QRectF& plane);

 protected:
  void Draw(QPainter& p, const QSize& size) override;

 private:
  void DrawGraph(QPainter& p, const QRectF& r) const;
  void DrawPlane(QPainter& p, const QRectF& r) const;

  PolyPicture g_;
};

}  // namespace tabulo
