/*
 * Turns a dialog template into Qt widgets and gives access to them by control number. BuildDialog
 * sets the font, derives the dialog units from it, creates and places the controls, and then ties
 * the radio buttons into groups. A control's number becomes its object name, and ControlById finds
 * the widget again by that name; the text, visibility and check helpers depend on this. For a
 * number that no control has, they do nothing or return an empty or false result.
 */
#include "gui/toolkit/dialog_builder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/toolkit/font_convert.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {
namespace {

QWidget* MakeLabel(const ControlTemplate& c, QWidget* parent) {
  auto* label = new QLabel(ToQt(c.text), parent);
  // Centring wins when a template sets both flags.
  Qt::Alignment h = c.centred ? Qt::AlignHCenter : c.rightAligned ? Qt::AlignRight : Qt::AlignLeft;
  label->setAlignment(h | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QWidget* MakeEdit(const ControlTemplate& c, QWidget* parent) {
  if (c.multiLine) {
    auto* edit = new QPlainTextEdit(ToQt(c.text), parent);
    edit->setReadOnly(c.readOnly);
    return edit;
  }
  auto* edit = new QLineEdit(ToQt(c.text), parent);
  edit->setReadOnly(c.readOnly);
  return edit;
}

QWidget* MakeButton(const ControlTemplate& c, QWidget* parent) {
  auto* button = new QPushButton(ToQt(c.text), parent);
  button->setDefault(c.isDefault);
  // Qt makes the push buttons of a dialog auto-default, so that Enter presses the one with the
  // focus. This is switched off for all but the template's default button.
  button->setAutoDefault(c.isDefault);
  return button;
}

QWidget* MakeControl(const ControlTemplate& c, QWidget* parent) {
  switch (c.kind) {
    case ControlKind::kLabel:
      return MakeLabel(c, parent);
    case ControlKind::kEdit:
      return MakeEdit(c, parent);
    case ControlKind::kButton:
      return MakeButton(c, parent);
    case ControlKind::kRadio:
      return new QRadioButton(ToQt(c.text), parent);
    case ControlKind::kCheck:
      return new QCheckBox(ToQt(c.text), parent);
    case ControlKind::kGroup:
      return new QGroupBox(ToQt(c.text), parent);
    case ControlKind::kList:
      // The list starts empty; the template's text is not used for it.
      return new QComboBox(parent);
  }
  return nullptr;
}

// A field that gets the focus when its dialog opens or comes back to the front has its text
// selected, as Tab selects it, so that typing replaces the preset.
class SelectOnActivation : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
      if (auto* edit = qobject_cast<QLineEdit*>(watched)) edit->selectAll();
    // False passes the event on, so the field still does its own focus handling.
    return false;
  }
};

// Tab enters a group of radio buttons once, at its checked button (at its first while none is
// checked), and the arrow keys move the choice inside the group.
void KeepTabStopAtChoice(QButtonGroup* group) {
  // One button keeps the Tab bit and the others lose only that bit, so a click can still focus
  // them if their policy allowed it before. An empty group has no stop and nothing to change.
  auto update = [group] {
    const QList<QAbstractButton*> buttons = group->buttons();
    QAbstractButton* stop = group->checkedButton();
    if (!stop && !buttons.isEmpty()) stop = buttons.front();
    for (QAbstractButton* b : buttons) {
      Qt::FocusPolicy policy = b->focusPolicy();
      b->setFocusPolicy(b == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
  };
  // The signal also comes when code sets the choice, for instance through SetControlChecked, so
  // the Tab stop follows that too. With the group as context, the connection ends when the group
  // is destroyed.
  QObject::connect(group, &QButtonGroup::buttonToggled, group, update);
  update();
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  QFontMetrics metrics(font);
  int width = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The string has 52 letters, so width / 26 is twice the average letter width, and adding 1
  // before halving rounds to the nearest pixel: a width of 338 gives 13, then 7. The lower bound
  // of 1 keeps the units from becoming zero.
  baseX = std::max(1, (width / 26 + 1) / 2);
  baseY = std::max(1, metrics.height());
}

QFont TemplateFont(const DialogTemplate& t) {
  InstallFontSubstitutes();
  QFont font(ToQt(t.fontFace));
  font.setStyleHint(QFont::SansSerif);
  // Qt accepts only positive point sizes, so a template without one gets 8.
  font.setPointSize(t.fontPoints > 0 ? t.fontPoints : 8);
  return font;
}

void BuildDialog(QDialog& dialog, const DialogTemplate& t) {
  QFont font = TemplateFont(t);
  dialog.setFont(font);
  // The units come from the font the dialog itself uses, so the controls grow and shrink with
  // their text.
  DialogUnits units(font);
  auto* selector = new SelectOnActivation(&dialog);
  for (const ControlTemplate& c : t.controls) {
    QWidget* w = MakeControl(c, &dialog);
    if (qobject_cast<QLineEdit*>(w)) w->installEventFilter(selector);
    w->setObjectName(QString::number(c.id));
    // A template gives a drop-down list the height of its open list; the closed box is one line.
    int height = c.kind == ControlKind::kList ? std::min(c.height, 12) : c.height;
    w->setGeometry(units.X(c.x), units.Y(c.y), units.X(c.width), units.Y(height));
    // A child must be hidden explicitly, or it would appear together with the dialog.
    if (c.hidden) w->hide();
  }
  // This comes after the loop above because RadioGroups looks the buttons up by the object names
  // set there.
  for (const std::vector<QRadioButton*>& group : RadioGroups(dialog, t)) {
    auto* buttons = new QButtonGroup(&dialog);
    for (QRadioButton* radio : group) {
      // All the radio buttons are children of the dialog, so Qt's exclusivity by parent would see
      // them as one group. The QButtonGroup keeps the choice exclusive within each group instead.
      radio->setAutoExclusive(false);
      buttons->addButton(radio);
    }
    KeepTabStopAtChoice(buttons);
  }
  dialog.setFixedSize(units.X(t.width), units.Y(t.height));
  dialog.setWindowTitle(ToQt(t.caption));
  // Changing the flags hides a window that is already visible, so a borderless dialog has to be
  // built before it is shown.
  if (t.borderless) dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

// Groups by position, since the template stores no membership: a button joins the first group box,
// in template order, that encloses it completely. Buttons outside every box together form one last
// group.
std::vector<std::vector<QRadioButton*>> RadioGroups(const QDialog& dialog,
                                                    const DialogTemplate& t) {
  auto inside = [](const ControlTemplate& c, const ControlTemplate& box) {
    // Shared edges count as inside: in a box at x 10 with width 100, a button at x 20 may be 90
    // wide, but not 91.
    return c.x >= box.x && c.y >= box.y && c.x + c.width <= box.x + box.width &&
           c.y + c.height <= box.y + box.height;
  };
  std::vector<std::vector<QRadioButton*>> groups;
  std::vector<QRadioButton*> loose;
  // One slot for each box, in template order, so that g below can count boxes and index the slots.
  for (const ControlTemplate& box : t.controls)
    if (box.kind == ControlKind::kGroup) groups.emplace_back();
  for (const ControlTemplate& c : t.controls) {
    if (c.kind != ControlKind::kRadio) continue;
    auto* radio = Control<QRadioButton>(&dialog, c.id);
    if (!radio) continue;
    size_t g = 0;
    bool placed = false;
    for (const ControlTemplate& box : t.controls) {
      if (box.kind != ControlKind::kGroup) continue;
      if (!placed && inside(c, box)) {
        groups[g].push_back(radio);
        placed = true;
      }
      // Counted for every group box, even once the button is placed, to keep g in step with the
      // slots.
      ++g;
    }
    if (!placed) loose.push_back(radio);
  }
  // Empty slots go only now, because removing them earlier would shift the indexes used above.
  std::erase_if(groups, [](const auto& group) { return group.empty(); });
  if (!loose.empty()) groups.push_back(loose);
  return groups;
}

QWidget* ControlById(const QWidget* parent, int id) {
  if (!parent) return nullptr;
  // The search stops at direct children, so an equal object name deeper inside a control is not
  // matched.
  return parent->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

std::string ControlText(const QWidget* parent, int id) {
  QWidget* w = ControlById(parent, id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQt(e->text());
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return FromQt(e->toPlainText());
  if (auto* l = qobject_cast<QLabel*>(w)) return FromQt(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return FromQt(b->text());
  if (auto* list = qobject_cast<QComboBox*>(w)) return FromQt(list->currentText());
  return {};
}

void SetControlText(QWidget* parent, int id, const std::string& text) {
  // A widget fits at most one of these casts. A drop-down list fits none, so its selection stays
  // as it is.
  QWidget* w = ControlById(parent, id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(ToQt(text));
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(ToQt(text));
  if (auto* l = qobject_cast<QLabel*>(w)) l->setText(ToQt(text));
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(ToQt(text));
}

void ShowControl(QWidget* parent, int id, bool visible) {
  if (QWidget* w = ControlById(parent, id)) w->setVisible(visible);
}

bool ControlChecked(const QWidget* parent, int id) {
  auto* b = Control<QAbstractButton>(parent, id);
  return b && b->isChecked();
}

void SetControlChecked(QWidget* parent, int id, bool checked) {
  if (auto* b = Control<QAbstractButton>(parent, id)) b->setChecked(checked);
}

}  // namespace tabulo
