#pragma once
#include <QWidget>

#include "core/analysis/geometry.h"

class QSlider;
class QLabel;

namespace tabulo {

class MatFrame;
class TGeometryCanvas;
class TPictureCommands;

// The geometry window of one matrix: the picture, a slider along the path from the identity to
// the matrix, the same numbers in words as the console prints them, and saving and printing the
// picture.
class TGeometryWin : public QWidget {
  Q_OBJECT
 public:
  // Caption "geometria " and the letter; text is the model's CP1252 description.
  TGeometryWin(MatFrame& model, const MatrixGeometry& geometry, const std::string& text,
               char letter, QWidget* parent);

  TGeometryCanvas& canvas() { return *canvas_; }
  QSlider& slider() { return *slider_; }
  TPictureCommands& commands() { return *commands_; }

 private:
  TGeometryCanvas* canvas_;
  TPictureCommands* commands_;
  QSlider* slider_;
  QLabel* text_;
};

}  // namespace tabulo
