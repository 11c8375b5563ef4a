#pragma once
#include <QPixmap>

// A window's off-screen picture of its client area, redrawn only when marked or when it no
// longer fits.
namespace tabulo {

class OffscreenPicture {
 public:
  void MarkDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  // The picture of a client area of `size` on a screen of pixel ratio `ratio`: true when a new,
  // empty one of the screen's own pixels was made (it was marked or no longer fits) and the
  // caller is to draw it now.
  bool Prepare(const QSize& size, qreal ratio);
  QPixmap& pixmap() { return pixmap_; }
  const QPixmap& pixmap() const { return pixmap_; }

 private:
  QPixmap pixmap_;
  bool dirty_ = true;
};

}  // namespace tabulo
