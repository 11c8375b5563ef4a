#include "gui/toolkit/offscreen_picture.h"

#include <QtMath>

namespace tabulo {

bool OffscreenPicture::Prepare(const QSize& size, qreal ratio) {
  // Drawn in device pixels, the picture stays sharp on high-density screens.
  const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
  if (!dirty_ && pixmap_.size() == pixels && pixmap_.devicePixelRatio() == ratio) return false;
  pixmap_ = QPixmap(pixels);
  pixmap_.setDevicePixelRatio(ratio);
  dirty_ = false;
  return true;
}

}  // namespace tabulo
