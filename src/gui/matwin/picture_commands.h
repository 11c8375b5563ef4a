#pragma once
#include <QWidget>
#include <string>

#include "app/host.h"

namespace tabulo {

class MatFrame;
class TPictureCanvas;

// The buttons of a picture window: "salvar imagem ..." writes the picture as PNG or, for a
// name ending in ".svg", as SVG; "imprimir ..." runs the printer set-up and prints the picture
// on one page.
class TPictureCommands : public QWidget {
  Q_OBJECT

 public:
  // fileName: the save dialog's first name ("geometria.png").
  TPictureCommands(MatFrame& model, TPictureCanvas& canvas, const std::string& fileName,
                   QWidget* parent);

  void SaveCommand();
  void PrintCommand();

 private:
  MatFrame& model_;
  TPictureCanvas& canvas_;
  FileDialogState dialog_;
};

}  // namespace tabulo
