/*
 * Sends angles and axes from three dialogs to the model's rotation functions. Where a value can
 * come from fields or from a lettered matrix, a SourceChoice lists the controls involved,
 * SetUpSourceChoice wires them, and SourceLetter reports the outcome when Create runs. The field
 * texts are passed along in either case, and the letter argument shows which source was chosen.
 */
#include "gui/dialogs/rotation_dlgs.h"

#include <QAbstractButton>

#include "app/frame/mat_frame.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr size_t kFieldLength = 29;
constexpr size_t kIntegerFieldLength = 254;

// Both 3D rotation dialogs give the axis with the same controls.
const SourceChoice kAxis{
    ctl::kRadio1,
    ctl::kRadio2,
    ctl::kList5,
    {ctl::kLabel3, ctl::kEdit1, ctl::kLabel4, ctl::kEdit2, ctl::kLabel5, ctl::kEdit3}};
const SourceChoice kIRot3Angle{ctl::kRadio3,
                               ctl::kRadio4,
                               ctl::kList6,
                               {ctl::kLabel7, ctl::kEdit4, ctl::kLabel8, ctl::kEdit5}};

// The visibility of both sources hangs on fieldsRadio alone, so exactly one of them is shown, even
// if neither button is checked.
void FollowSourceChoice(QWidget* dialog, const SourceChoice& choice) {
  bool fields = ControlChecked(dialog, choice.fieldsRadio);
  for (int id : choice.fieldControls) ShowControl(dialog, id, fields);
  ShowControl(dialog, choice.letterList, !fields);
}

}  // namespace

void SetUpSourceChoice(TCommandDlg& dialog, const SourceChoice& choice) {
  SetControlChecked(&dialog, choice.fieldsRadio, true);
  // Setting a button from code with setChecked does not emit clicked, so the first layout needs
  // this direct call.
  FollowSourceChoice(&dialog, choice);
  for (int id : {choice.fieldsRadio, choice.letterRadio})
    if (auto* radio = Control<QAbstractButton>(&dialog, id))
      QObject::connect(radio, &QAbstractButton::clicked, &dialog,
                       [&dialog, choice] { FollowSourceChoice(&dialog, choice); });
}

int SourceLetter(const TCommandDlg& dialog, const SourceChoice& choice, int letterIndex) {
  // With index 3 in the list this gives 3 while the letter button is checked and -1 otherwise; 0
  // is a valid letter, so it cannot mean "none".
  return ControlChecked(&dialog, choice.letterRadio) ? letterIndex : -1;
}

TRot2Dlg::TRot2Dlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "ROT2D", model, position) {
  FillLetters(ctl::kList6, 'M');
}

void TRot2Dlg::Create() {
  model().Rotation2D(LetterIndex(ctl::kList6), Text(ctl::kEdit4, kFieldLength));
}

TRot3Dlg::TRot3Dlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "ROT3D", model, position) {
  FillLetters(ctl::kList5, 'A');
  FillLetters(ctl::kList6, 'M');
  SetUpSourceChoice(*this, kAxis);
}

void TRot3Dlg::Create() {
  std::string x = Text(ctl::kEdit1, kFieldLength), y = Text(ctl::kEdit2, kFieldLength);
  std::string z = Text(ctl::kEdit3, kFieldLength), degrees = Text(ctl::kEdit4, kFieldLength);
  Rotation3DRequest request{false, nullptr, x, y, z, degrees};
  // The first argument is the axis source, the second the letter of the result.
  model().Rotation3D(SourceLetter(*this, kAxis, LetterIndex(ctl::kList5)), LetterIndex(ctl::kList6),
                     request);
}

TIRot3Dlg::TIRot3Dlg(QWidget* parent, MatFrame& model, int32_t* position)
    : TCommandDlg(parent, "IROT3D", model, position) {
  FillLetters(ctl::kList5, 'A');
  FillLetters(ctl::kList6, 'K');
  FillLetters(ctl::kList7, 'M');
  SetUpSourceChoice(*this, kAxis);
  // The two choices name separate controls, so axis and angle switch independently and all four
  // combinations can occur.
  SetUpSourceChoice(*this, kIRot3Angle);
}

void TIRot3Dlg::Create() {
  std::string x = Text(ctl::kEdit1, kIntegerFieldLength),
              y = Text(ctl::kEdit2, kIntegerFieldLength);
  std::string z = Text(ctl::kEdit3, kIntegerFieldLength);
  std::string a = Text(ctl::kEdit4, kIntegerFieldLength),
              b = Text(ctl::kEdit5, kIntegerFieldLength);
  // Each text is assigned by name, and the two source arguments below tell the model whether x, y,
  // z and a, b apply or a letter replaces them.
  PythagoreanRequest request;
  request.x = x;
  request.y = y;
  request.z = z;
  request.a = a;
  request.b = b;
  model().PythagoreanRotation(SourceLetter(*this, kAxis, LetterIndex(ctl::kList5)),
                              SourceLetter(*this, kIRot3Angle, LetterIndex(ctl::kList6)),
                              LetterIndex(ctl::kList7), request);
}

}  // namespace tabulo
