#pragma once
#include "gui/dialogs/command_dlg.h"

// The small generator dialogs: "PROREF" (projection onto or reflection in the hyperplane
// perpendicular to a vector), "UNI" (a random integer matrix of determinant 1) and "COPY" (one
// column of a matrix).
namespace tabulo {

class TProRefDlg : public TCommandDlg {
  Q_OBJECT

 public:
  TProRefDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  // The integer form in integer mode, the real one otherwise.
  void Create() override;
};

class TUniDlg : public TCommandDlg {
  Q_OBJECT

 public:
  TUniDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  void Create() override;
};

class TCopyDlg : public TCommandDlg {
  Q_OBJECT

 public:
  TCopyDlg(QWidget* parent, MatFrame& model, int32_t* position = nullptr);

 protected:
  void Create() override;
};

}  // namespace tabulo
