#pragma once
#include <QWidget>
#include <string>

#include "core/analysis/poly_picture.h"

namespace tabulo {

class MatFrame;
class TPolyPictureCanvas;
class TPictureCommands;

// The picture of the report's characteristic polynomial of one matrix: the graph of p and the
// roots in the complex plane, the same numbers in words as the console prints them, and
// saving and printing the picture.
class TPolyPictureWin : public QWidget {
  Q_OBJECT

 public:
  // Caption "polinômio " and the letter; text is the model's CP1252 description.
  TPolyPictureWin(MatFrame& model, const PolyPicture& picture, const std::string& text, char letter,
                  QWidget* parent);

  TPolyPictureCanvas& canvas() { return *canvas_; }
  TPictureCommands& commands() { return *commands_; }

 private:
  TPolyPictureCanvas* canvas_;
  TPictureCommands* commands_;
};

}  // namespace tabulo
