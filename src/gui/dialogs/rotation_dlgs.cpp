#include "gui/dialogs/rotation_dlgs.h"

#include <QAbstractButton>

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"

namespace tabulo {
namespace {

constexpr size_t kFieldLength = 29;
constexpr size_t kIntegerFieldLength = 254;

// Both 3D rotation dialogs give the axis with the same controls.
const SourceChoice kAxis{251, 252, 295, {233, 211, 234, 212, 235, 213}};
const SourceChoice kIRot3Angle{253, 254, 296, {237, 214, 238, 215}};

void FollowSourceChoice(QWidget* dialog, const SourceChoice& choice) {
  bool fields = ControlChecked(dialog, choice.fieldsRadio);
  for (int id : choice.fieldControls) ShowControl(dialog, id, fields);
  ShowControl(dialog, choice.letterList, !fields);
}

}  // namespace

void SetUpSourceChoice(TCommandDlg& dialog, const SourceChoice& choice) {
  SetControlChecked(&dialog, choice.fieldsRadio, true);
  FollowSourceChoice(&dialog, choice);
  for (int id : {choice.fieldsRadio, choice.letterRadio})
    if (auto* radio = Control<QAbstractButton>(&dialog, id))
      QObject::connect(radio, &QAbstractButton::clicked, &dialog,
                       [&dialog, choice] { FollowSourceChoice(&dialog, choice); });
}

int SourceLetter(const TCommandDlg& dialog, const SourceChoice& choice, int letterIndex) {
  return ControlChecked(&dialog, choice.letterRadio) ? letterIndex : -1;
}

TRot2Dlg::TRot2Dlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "ROT2D", model, position) {
  FillLetters(296, 'M');
}

void TRot2Dlg::Create() {
  model().Rotation2D(LetterIndex(296), Text(214, kFieldLength));
}

TRot3Dlg::TRot3Dlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "ROT3D", model, position) {
  FillLetters(295, 'A');
  FillLetters(296, 'M');
  SetUpSourceChoice(*this, kAxis);
}

void TRot3Dlg::Create() {
  std::string x = Text(211, kFieldLength), y = Text(212, kFieldLength);
  std::string z = Text(213, kFieldLength), degrees = Text(214, kFieldLength);
  Rotation3DRequest request{false, nullptr, x, y, z, degrees};
  model().Rotation3D(SourceLetter(*this, kAxis, LetterIndex(295)), LetterIndex(296), request);
}

TIRot3Dlg::TIRot3Dlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "IROT3D", model, position) {
  FillLetters(295, 'A');
  FillLetters(296, 'K');
  FillLetters(297, 'M');
  SetUpSourceChoice(*this, kAxis);
  SetUpSourceChoice(*this, kIRot3Angle);
}

void TIRot3Dlg::Create() {
  std::string x = Text(211, kIntegerFieldLength), y = Text(212, kIntegerFieldLength);
  std::string z = Text(213, kIntegerFieldLength);
  std::string a = Text(214, kIntegerFieldLength), b = Text(215, kIntegerFieldLength);
  PythagoreanRequest request;
  request.x = x;
  request.y = y;
  request.z = z;
  request.a = a;
  request.b = b;
  model().PythagoreanRotation(SourceLetter(*this, kAxis, LetterIndex(295)),
                              SourceLetter(*this, kIRot3Angle, LetterIndex(296)), LetterIndex(297),
                              request);
}

}  // namespace tabulo
