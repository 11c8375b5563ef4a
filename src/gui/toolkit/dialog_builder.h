#pragma once
#include <QDialog>
#include <QFont>
#include <QString>
#include <vector>

#include "app/toolkit/dialog_template.h"

class QLineEdit;
class QAbstractButton;
class QRadioButton;

// Turns a dialog template into widgets. Dialog units are measured from the dialog's font: a
// horizontal unit is a quarter of the average character width, a vertical one an eighth of
// the character height. Each control's objectName is its id.
namespace tabulo {

struct DialogUnits {
  int baseX = 6, baseY = 13;
  explicit DialogUnits(const QFont& font);
  int X(int units) const { return (units * baseX + 2) / 4; }
  int Y(int units) const { return (units * baseY + 4) / 8; }
};

// The font a template names (fontconfig picks the nearest installed face).
QFont TemplateFont(const DialogTemplate& t);

// Creates the controls of `t` as children of `dialog`, sizes it and sets its caption.
void BuildDialog(QDialog& dialog, const DialogTemplate& t);

// The radio buttons of the dialog in groups: those inside each group box of the template, in
// template order, then the ones outside every box as one more group. Each group is exclusive.
std::vector<std::vector<QRadioButton*>> RadioGroups(const QDialog& dialog, const DialogTemplate& t);

// The child control with id `id`, or null.
QWidget* ControlById(const QWidget* parent, int id);
template <class W>
W* Control(const QWidget* parent, int id) {
  return qobject_cast<W*>(ControlById(parent, id));
}

// Text of a control (label, edit or button) in CP1252; setting it on a missing control does
// nothing.
std::string ControlText(const QWidget* parent, int id);
void SetControlText(QWidget* parent, int id, const std::string& text);
void ShowControl(QWidget* parent, int id, bool visible);
bool ControlChecked(const QWidget* parent, int id);
void SetControlChecked(QWidget* parent, int id, bool checked);

}  // namespace tabulo
