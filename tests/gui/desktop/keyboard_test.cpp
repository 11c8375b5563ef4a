#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/toolkit/dialog_template.h"
#include "gui/dialogs/command_dialogs.h"
#include "gui/frame/frame_fixture.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/t_dlg.h"
#include "resources/embedded.h"

// Every dialog works from the keyboard: Tab walks the controls in the order of the template,
// a group of radio buttons is one stop at its choice, the arrows move the choice, and the
// mnemonics of the buttons answer the questions.
namespace tabulo::test {
namespace {

std::vector<DialogTemplate> AllTemplates() {
  return ParseDialogTemplates(std::string(EmbeddedResource("dialogs.txt")));
}

bool TakesTab(const ControlTemplate& c) {
  return !c.hidden && c.kind != ControlKind::kLabel && c.kind != ControlKind::kGroup;
}

// The ids Tab should visit, in template order: each radio group stops once, at its checked
// button or, while none is checked, at its first.
std::vector<int> ExpectedStops(const QDialog& dialog, const DialogTemplate& t) {
  std::vector<QWidget*> groupStops;
  for (const std::vector<QRadioButton*>& group : RadioGroups(dialog, t)) {
    QRadioButton* stop = group.front();
    for (QRadioButton* radio : group)
      if (radio->isChecked()) stop = radio;
    groupStops.push_back(stop);
  }
  std::vector<int> ids;
  for (const ControlTemplate& c : t.controls) {
    if (!TakesTab(c) || !ControlById(&dialog, c.id)->isVisible()) continue;
    if (c.kind == ControlKind::kRadio && std::find(groupStops.begin(), groupStops.end(),
                                                   ControlById(&dialog, c.id)) == groupStops.end())
      continue;
    ids.push_back(c.id);
  }
  return ids;
}

int FocusId() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toInt() : -1;
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w, Qt::Key(key), modifiers);
}

// The ids focus passes through from the current control on `count` presses of `key`.
std::vector<int> Walk(int key, size_t count) {
  std::vector<int> seen;
  for (size_t i = 0; i < count; ++i) {
    Press(key);
    seen.push_back(FocusId());
  }
  return seen;
}

void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 30000)) << w.windowTitle().toStdString();
}

TEST(DialogKeyboard, TabWalksEveryTemplateInItsOrderAndBackTabBack) {
  App();
  std::vector<DialogTemplate> templates = AllTemplates();
  ASSERT_GT(templates.size(), 40u);
  for (const DialogTemplate& t : templates) {
    SCOPED_TRACE(t.name);
    TDlg dialog(nullptr, t.name);
    ShowActive(dialog);
    std::vector<int> stops = ExpectedStops(dialog, t);
    ASSERT_FALSE(stops.empty());
    // The keyboard works at once: the dialog opens with one of its stops focused.
    EXPECT_NE(std::find(stops.begin(), stops.end(), FocusId()), stops.end()) << FocusId();

    ControlById(&dialog, stops.front())->setFocus(Qt::OtherFocusReason);
    std::vector<int> forward(stops.begin() + 1, stops.end());
    forward.push_back(stops.front());
    EXPECT_EQ(Walk(Qt::Key_Tab, stops.size()), forward);
    std::vector<int> backward(stops.rbegin(), stops.rend());
    EXPECT_EQ(Walk(Qt::Key_Backtab, stops.size()), backward);
  }
}

TEST(DialogKeyboard, ARadioGroupIsOneStopAtItsChoiceAndTheArrowsMoveTheChoice) {
  App();
  const DialogTemplate* t = FindDialogTemplate("TEXMAT");  // two boxes of radio buttons
  ASSERT_NE(t, nullptr);
  TDlg dialog(nullptr, "TEXMAT");
  SetControlChecked(&dialog, 252, true);
  SetControlChecked(&dialog, 261, true);
  ShowActive(dialog);
  ControlById(&dialog, 2)->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(Walk(Qt::Key_Tab, 4), (std::vector<int>{252, 261, 1, 2}));

  ControlById(&dialog, 252)->setFocus(Qt::OtherFocusReason);
  Press(Qt::Key_Down);
  EXPECT_EQ(FocusId(), 253);
  EXPECT_TRUE(ControlChecked(&dialog, 253));
  EXPECT_FALSE(ControlChecked(&dialog, 252));
  // The other box keeps its choice, and Tab now enters the first box at the new one.
  EXPECT_TRUE(ControlChecked(&dialog, 261));
  EXPECT_EQ(Walk(Qt::Key_Tab, 4), (std::vector<int>{261, 1, 2, 253}));
  EXPECT_EQ(ExpectedStops(dialog, *t), (std::vector<int>{253, 261, 1, 2}));
}

// A question answered by its mnemonic, pressed as Alt+letter while the dialog is open.
int AnswerByMnemonic(AskKind kind, Qt::Key letter) {
  GuiHost gui;
  WhenModal([letter](QWidget& modal) {
    // Shortcuts reach only the active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&modal, 30000));
    QWidget* focus = modal.focusWidget() ? modal.focusWidget() : &modal;
    QTest::keyClick(focus, letter, Qt::AltModifier);
  });
  return gui.AskUser("cuidado!",
                     "salvar mudan\xe7"
                     "as para A?",
                     kind);
}

TEST(DialogKeyboard, MnemonicsAnswerTheQuestions) {
  App();
  struct Case {
    AskKind kind;
    Qt::Key letter;
    int answer;
  } cases[] = {
      {AskKind::kYesNo, Qt::Key_S, kAnswerYes},
      {AskKind::kYesNo, Qt::Key_N, kAnswerNo},
      {AskKind::kYesNoCancel, Qt::Key_N, kAnswerNo},
      {AskKind::kYesNoCancel, Qt::Key_C, kAnswerCancel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnswerByMnemonic(c.kind, c.letter), c.answer) << int(c.kind) << " " << c.letter;
}

class CommandDialogKeyboard : public FrameTest {};

TEST_F(CommandDialogKeyboard, NewMatrixWithoutAMouse) {
  frame->show();
  ASSERT_TRUE(frame->commandDialogs().Show(500));
  auto* dialog = frame->commandDialogs().Dialog(500);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, 30000));
  ASSERT_EQ(FocusId(), 211);  // "tamanho"
  QTest::keyClicks(QApplication::focusWidget(), "4");
  EXPECT_EQ(Walk(Qt::Key_Tab, 3), (std::vector<int>{212, 296, 251}));
  // Down twice: "valor diagonal", a square matrix, so the field of the columns goes away.
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(FocusId(), 253);
  EXPECT_TRUE(ControlChecked(dialog, 253));
  EXPECT_FALSE(ControlById(dialog, 212)->isVisible());
  EXPECT_EQ(Walk(Qt::Key_Tab, 5), (std::vector<int>{215, 91, 2, 211, 296}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // the letter list: "Z"

  Press(Qt::Key_Return);
  MatrixDocument* d = model.workspace().At(mkReal, 26);
  ASSERT_NE(d, nullptr);
  const TMatData* z = &d->matrix();
  EXPECT_EQ(z->rows, 4);
  EXPECT_EQ(z->cols, 4);
  EXPECT_EQ(z->entries[0].re, 1);
  EXPECT_EQ(z->entries[1].re, 0);
  EXPECT_TRUE(dialog->isVisible());  // Enter creates; the dialog stays for more

  Press(Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace tabulo::test
