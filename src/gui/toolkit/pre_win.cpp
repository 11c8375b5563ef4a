/*
 * Turns palette indices and colour roles from the settings into Qt colours, paints the background
 * with them and keeps the off-screen picture. A resize first enforces the minimum client height,
 * then refreshes the background and marks the picture, so that the next PreparePicture returns
 * true and its caller draws again.
 */
#include "gui/toolkit/pre_win.h"

#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QtMath>

#include "app/toolkit/colours.h"

namespace tabulo {

TPreWin::TPreWin(Host& host, QWidget* parent) : TFontWin(host, parent) {
  UpdateBackground();
}

QColor TPreWin::ToQColor(uint32_t value) {
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

QColor TPreWin::PaletteColour(int index) const {
  return ToQColor(settings().palette[size_t(PaletteIndex(index))]);
}

QColor TPreWin::RoleColour(int role) const {
  return PaletteColour(
      RoleDrawIndex(settings().colourIndices[size_t(role)], settings().colourIndices[0]));
}

void TPreWin::UpdateBackground() {
  QPalette p = palette();
  p.setColor(QPalette::Window, Background());
  setPalette(p);
  setAutoFillBackground(true);
}

void TPreWin::PaintBackground(QPainter& painter, const QRect& area) {
  painter.fillRect(area, Background());
}

bool TPreWin::PreparePicture(const QSize& size, qreal ratio) {
  // Drawn in device pixels, the picture stays sharp on high-density screens.
  const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
  // Sizes are compared after rounding up: 101 units at ratio 1.5 need 152 pixels.
  if (!pictureDirty_ && picture_.size() == pixels && picture_.devicePixelRatio() == ratio)
    return false;
  picture_ = QPixmap(pixels);
  picture_.setDevicePixelRatio(ratio);
  pictureDirty_ = false;
  return true;
}

int TPreWin::ClientHeight() const {
  int menu = menuWidget() && menuWidget()->isVisible() ? menuWidget()->height() : 0;
  return height() - menu;
}

void TPreWin::resizeEvent(QResizeEvent* event) {
  TFontWin::resizeEvent(event);
  int client = ClientHeight();
  // Grows by the shortfall only: a client height of 25 adds 15. The resize event this causes finds
  // 40 and does not grow again.
  if (client < kMinimumClientHeight) resize(width(), height() + kMinimumClientHeight - client);
  // An invalid old size means there was no earlier size, so the first layout does not count as a
  // change.
  if (sizeChangesCount && event->oldSize().isValid() && event->oldSize() != event->size())
    SetChanged(true);
  UpdateBackground();
  MarkPictureDirty();
  update();
}

}  // namespace tabulo
