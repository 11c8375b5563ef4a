#include "gui/frame/mat_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tabulo {
namespace {

QPixmap Draw(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(64, 128, 128));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
  // Brackets.
  QPen pen(Qt::white, std::max(1.0, size / 16.0));
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const qreal m = size * 0.16, arm = size * 0.12, top = size * 0.18, bottom = size * 0.82;
  p.drawPolyline(QPolygonF({{m + arm, top}, {m, top}, {m, bottom}, {m + arm, bottom}}));
  p.drawPolyline(QPolygonF(
      {{size - m - arm, top}, {size - m, top}, {size - m, bottom}, {size - m - arm, bottom}}));
  // Entries: a 3 x 3 grid of cells in the colours of the letters A, B and C.
  const QColor cells[3] = {QColor(0x7e, 0xde, 0xff), QColor(0xff, 0xcc, 0xcc),
                           QColor(0xff, 0x7e, 0xde)};
  const qreal step = (size - 2 * m - 2 * arm) / 3.0, cell = step * 0.7;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      p.setBrush(cells[(i + j) % 3]);
      p.drawRect(QRectF(m + arm + j * step + (step - cell) / 2,
                        top + (bottom - top - 3 * step) / 2 + i * step + (step - cell) / 2, cell,
                        cell));
    }
  return pixmap;
}

}  // namespace

QIcon ProgramIcon(const std::string& name) {
  QIcon icon;
  if (name != "MATICON") return icon;
  icon.addPixmap(Draw(32));
  icon.addPixmap(Draw(16));
  icon.addPixmap(Draw(64));
  return icon;
}

}  // namespace tabulo
