#pragma once
#include <vector>

#include "gui/dialogs/command_dlg.h"

// The rotation dialogs: "ROT2D" (an angle), "ROT3D" (an axis from three fields or a letter, and
// an angle) and "IROT3D" (an integer axis and an angle pair, each from fields or a letter).
namespace tabulo {

class TRot2Dlg : public TCommandDlg {
  Q_OBJECT

 public:
  TRot2Dlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  void Create() override;
};

// A "componentes" / "matriz" radio pair: the first shows its fields and labels and hides the
// letter list, the second the reverse.
struct SourceChoice {
  int fieldsRadio, letterRadio, letterList;
  std::vector<int> fieldControls;
};

class TRot3Dlg : public TCommandDlg {
  Q_OBJECT

 public:
  TRot3Dlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  void Create() override;
};

class TIRot3Dlg : public TCommandDlg {
  Q_OBJECT

 public:
  TIRot3Dlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  void Create() override;
};

// Checks the fields radio of `choice`, and keeps its controls following the pair.
void SetUpSourceChoice(TCommandDlg& dialog, const SourceChoice& choice);
// The chosen letter index, or -1 while the fields are chosen.
int SourceLetter(const TCommandDlg& dialog, const SourceChoice& choice, int letterIndex);

}  // namespace tabulo
