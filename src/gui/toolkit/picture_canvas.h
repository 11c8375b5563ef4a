#pragma once
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;
class QPrinter;

// A picture drawn at any size by one drawing routine, so that what the screen shows is what a
// PNG or SVG file holds and what the printer prints.
namespace tabulo {

class TPictureCanvas : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Draws the whole picture into a `size` rectangle at the painter's origin, in the canvas's
  // font at its screen size in pixels, so that text keeps its proportions when scaled.
  void PaintPicture(QPainter& p, const QSize& size);

 protected:
  // The picture itself: p's font is already the canvas's.
  virtual void Draw(QPainter& p, const QSize& size) = 0;
  void paintEvent(QPaintEvent*) override;
};

// Writes the picture at the canvas's size: SVG when the path ends in ".svg" (any case), else
// PNG. False when the file cannot be written.
bool SavePicture(TPictureCanvas& canvas, const QString& path, const QString& title);

// Prints the picture on one page, as large as the page allows and centred. False when the
// printer could not start.
bool PrintPicture(TPictureCanvas& canvas, QPrinter& printer, const QString& title);

}  // namespace tabulo
