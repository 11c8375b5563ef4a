/*
 * Gives the modeless command dialogs their shared behaviour: controls widened to fit their text,
 * kApply routed to the virtual Create, and helpers that reach controls by id and tolerate a
 * missing one. TDisplayDlg adds a display document that is hidden along with the dialog, whether
 * closing arrives through Command or through reject.
 */
#include "gui/dialogs/command_dlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "app/document/matrix_document.h"
#include "app/host.h"
#include "gui/toolkit/dialog_builder.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// The templates' widths suit the system font they were drawn for; a wider face or a larger
// radio indicator must not wrap or cut a one-line text, so such controls grow to fit it.
void FitOneLineTexts(QWidget& dialog) {
  for (QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // A text with its own line breaks keeps the template's size and wrapping.
    if (label->text().contains('\n')) continue;
    label->setWordWrap(false);
    // Wrapping is off by now, so the hint is the full one-line width. A label 60 wide that needs
    // 75 grows by 15; if right-aligned, its x also moves 15 to the left.
    int grow = std::max(0, label->sizeHint().width() - label->width());
    // A right-aligned label keeps its right edge.
    int shift = label->alignment() & Qt::AlignRight ? grow : 0;
    label->setGeometry(label->x() - shift, label->y(), label->width() + grow, label->height());
  }
  for (QRadioButton* radio : dialog.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    radio->resize(std::max(radio->width(), radio->sizeHint().width()), radio->height());
}

}  // namespace

TCommandDlg::TCommandDlg(QWidget* parent, const std::string& templateName, MatFrame& model,
                         int32_t* position)
    : TDlg(parent, templateName, position), model_(model) {
  SetModelessCommandDialog(true);
  setModal(false);
  // Runs after the TDlg constructor because it measures controls that must already exist.
  FitOneLineTexts(*this);
}

void TCommandDlg::ShowOnTop() {
  show();
  raise();
  activateWindow();
}

void TCommandDlg::Command(int id) {
  if (id == ctl::kApply)
    Create();
  else
    TDlg::Command(id);
}

// preset must be a capital letter, 'C' selecting index 2. Filling and selecting change the current
// index, so a handler connected through OnSelectionChange beforehand would already fire here.
void TCommandDlg::FillLetters(int id, char preset) {
  auto* list = Control<QComboBox>(this, id);
  if (!list) return;
  for (char c = 'A'; c <= 'Z'; ++c) list->addItem(QString(QChar(c)));
  list->setCurrentIndex(preset - 'A');
}

// No list or no selection gives 0, which callers cannot tell from A.
int TCommandDlg::LetterIndex(int id) const {
  auto* list = Control<QComboBox>(this, id);
  return list && list->currentIndex() >= 0 ? list->currentIndex() : 0;
}

std::string TCommandDlg::Text(int id, size_t limit) const {
  std::string text = ControlText(this, id);
  if (text.size() > limit) text.resize(limit);
  return text;
}

// f gets no index and has to read the list itself. With this as context, the connection ends when
// the dialog is destroyed.
void TCommandDlg::OnSelectionChange(int id, std::function<void()> f) {
  if (auto* list = Control<QComboBox>(this, id))
    connect(list, &QComboBox::currentIndexChanged, this, [f](int) { f(); });
}

void TCommandDlg::OnClick(int id, std::function<void()> f) {
  if (auto* button = Control<QAbstractButton>(this, id))
    connect(button, &QAbstractButton::clicked, this, [f] { f(); });
}

TDisplayDlg::TDisplayDlg(QWidget* parent, const std::string& templateName, MatFrame& model,
                         MatrixDocument& display, int32_t* position)
    : TCommandDlg(parent, templateName, model, position), display_(display) {}

void TDisplayDlg::Command(int id) {
  if (id == kAnswerCancel) HideDisplay();
  TCommandDlg::Command(id);
}

// QDialog sends Escape here rather than through Command, so the display has to be hidden on this
// path as well.
void TDisplayDlg::reject() {
  HideDisplay();
  TCommandDlg::reject();
}

// The document is marked first, so the hider already finds it hidden.
void TDisplayDlg::HideDisplay() {
  display_.hidden = true;
  if (hideDisplay_) hideDisplay_();
}

}  // namespace tabulo
