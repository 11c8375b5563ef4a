#pragma once
#include <cstdint>

#include "gui/toolkit/t_dlg.h"

// The Calculate dialog ("CALC", "calcular"): a calculation text and the letter of its result.
// Modeless and kept by the frame; "criar" runs the model's Calculate and leaves the dialog
// open, "fechar" hides it. Text and letter stay between uses.
namespace tabulo {

class MatFrame;

class TCalcDlg : public TDlg {
  Q_OBJECT

 public:
  TCalcDlg(MatFrame& model, QWidget* parent);

  // 91 "criar": the text (up to 254 characters) and the chosen letter go to Calculate.
  void Command(int id) override;

 private:
  MatFrame& model_;
  int32_t position_[2] = {-1, -1};
};

}  // namespace tabulo
