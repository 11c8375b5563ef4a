#pragma once
#include <string>

#include "gui/matwin/mat_win.h"

// A display window: the matrix window that shows the working matrix of linear programming, the
// echelon stepper or the row operations, with the highlighted cell, a caption of its own and
// the menu "LPMENU".
namespace tabulo {

class TDispWin : public TMatWin {
  Q_OBJECT

 public:
  // `helpName` is the display's own help text ("LPHELP", "ECHHELP", "OPERHELP").
  TDispWin(MatFrame& model, MatrixDocument& document, const std::string& helpName, QWidget* parent);

  // The caption is the document's title.
  std::string TitleText() const override;
  void Command(int id) override;
};

}  // namespace tabulo
