/*
 * Sends one drawing routine to the screen, an SVG file, a PNG image or a printer. Each route opens
 * a painter on its own device and goes through PaintPicture, which sets font and antialiasing
 * before the subclass's Draw runs. The canvas's current size is passed on all of them, so files
 * and paper keep the window's proportions; printing alone scales the painter first.
 */
#include "gui/toolkit/picture_canvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>

namespace tabulo {

void TPictureCanvas::PaintPicture(QPainter& p, const QSize& size) {
  // A font in points would grow with the device's resolution: 10 points are about 13 pixels at 96
  // dpi but 167 at 1200 dpi.
  QFont f = font();
  f.setPixelSize(QFontInfo(font()).pixelSize());
  p.setFont(f);
  p.setRenderHint(QPainter::Antialiasing);
  p.save();
  Draw(p, size);
  p.restore();
}

void TPictureCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintPicture(p, size());
}

namespace {

bool SaveSvg(TPictureCanvas& canvas, const QString& path, const QString& title) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(canvas.size());
  svg.setViewBox(QRect(QPoint(0, 0), canvas.size()));
  svg.setTitle(title);
  QPainter p;
  if (!p.begin(&svg)) return false;
  canvas.PaintPicture(p, canvas.size());
  return p.end();
}

bool SavePng(TPictureCanvas& canvas, const QString& path) {
  QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be filled before drawing.
  image.fill(Qt::white);
  QPainter p(&image);
  canvas.PaintPicture(p, canvas.size());
  p.end();
  return image.save(path, "PNG");
}

}  // namespace

bool SavePicture(TPictureCanvas& canvas, const QString& path, const QString& title) {
  if (path.endsWith(".svg", Qt::CaseInsensitive)) return SaveSvg(canvas, path, title);
  return SavePng(canvas, path);
}

bool PrintPicture(TPictureCanvas& canvas, QPrinter& printer, const QString& title) {
  printer.setDocName(title);
  QPainter p;
  if (!p.begin(&printer)) return false;
  QRectF page = printer.pageRect(QPrinter::DevicePixel);
  QSizeF size = canvas.size();
  // The smaller ratio fits both ways: an 800 x 600 canvas on a 4800 x 6600 page gives min(6, 11) =
  // 6, leaving 1500 units above and below.
  qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
  // The page rectangle is measured from the paper's corner; the painter starts at the page's.
  p.translate((page.width() - size.width() * scale) / 2,
              (page.height() - size.height() * scale) / 2);
  p.scale(scale, scale);
  canvas.PaintPicture(p, canvas.size());
  return p.end();
}

}  // namespace tabulo
