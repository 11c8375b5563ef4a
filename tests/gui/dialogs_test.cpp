/*
 * Opens the dialogs for real, answers them from callbacks and checks the returned codes, the
 * strings written back and the window state. A callback given to WhenModal has to be registered
 * before the call that opens the box, because that call returns only after the callback has closed
 * it. Dialogs that are not run modally are driven through Command, where 1 confirms and 2 closes.
 * The last two tests cover the keyboard poll, which maps keys to codes and limits how often it
 * looks.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "app/message_table.h"
#include "app/toolkit/ask_input.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/dialogs.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_text.h"
#include "gui_test.h"

namespace tabulo {
namespace {

using test::App;
using test::WhenModal;

// The assertion returns from this helper only, so after a missing button the test itself carries
// on with the failure recorded.
void Click(QWidget& dialog, int id) {
  auto* button = Control<QAbstractButton>(&dialog, id);
  ASSERT_NE(button, nullptr) << id;
  button->click();
}

void PressEscape(QWidget& w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
}

TEST(MessageDialogs, YesNoOffersOnlyItsButtonsAndEscapeCancels) {
  App();
  GuiHost host;
  WhenModal([](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "cuidado!");
    EXPECT_EQ(ControlText(&d, 231), "salvar?");
    EXPECT_FALSE(ControlById(&d, 88)->isHidden());
    EXPECT_FALSE(ControlById(&d, 89)->isHidden());
    // The cancel button is hidden in the yes/no form, yet Escape still has to come back as
    // kAnswerCancel and not as a no.
    EXPECT_TRUE(ControlById(&d, 2)->isHidden());
    EXPECT_EQ(ControlText(&d, 89), "&n\xe3o");
    test::SavePicture(d, "dialog_TMsgDlg_YNMBOX");
    PressEscape(d);
  });
  EXPECT_EQ(host.AskUser("cuidado!", "salvar?", AskKind::kYesNo), kAnswerCancel);
  WhenModal([](QWidget& d) { Click(d, 89); });
  EXPECT_EQ(host.AskUser("t", "x", AskKind::kYesNo), kAnswerNo);
  WhenModal([](QWidget& d) { Click(d, 88); });
  EXPECT_EQ(host.AskUser("t", "x", AskKind::kYesNoCancel), kAnswerYes);
  WhenModal([](QWidget& d) {
    EXPECT_FALSE(ControlById(&d, 2)->isHidden());
    Click(d, 2);
  });
  EXPECT_EQ(host.AskUser("t", "x", AskKind::kYesNoCancel), kAnswerCancel);
  WhenModal([](QWidget& d) {
    EXPECT_TRUE(ControlById(&d, 88)->isHidden());
    Click(d, 1);
  });
  EXPECT_EQ(host.AskUser("t", "x", AskKind::kOk), kAnswerOk);
}

TEST(MessageDialogs, ErrorBoxHasAnEmptyTitleOnlyOkAndNoIcon) {
  App();
  GuiHost host;
  for (Status n : {kOutOfRange, kNoText111}) {
    WhenModal([n](QWidget& w) {
      auto* box = qobject_cast<QMessageBox*>(&w);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "");
      EXPECT_EQ(box->text(), n == kOutOfRange ? QString("fora dos limites ") : QString());
      EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
      EXPECT_EQ(box->buttons().size(), 1);
      box->buttons().front()->click();
    });
    host.ShowErrorMessage(n, "");
  }
}

TEST(MessageDialogs, OverwriteQuestionIsASystemYesNoBox) {
  App();
  GuiHost host;
  WhenModal([](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "cuidado!");
    EXPECT_EQ(FromQt(box->text()), "sobreescrever o arquivo existente?");
    box->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(host.ConfirmOverwrite());
}

TEST(FieldDialogs, ChoicesOfARadioGroup) {
  App();
  GuiHost host;
  WhenModal([](QWidget& d) {
    EXPECT_TRUE(ControlChecked(&d, 251));
    SetControlChecked(&d, 252, true);
    EXPECT_FALSE(ControlChecked(&d, 251));  // one group: exclusive
    Click(d, 1);
  });
  // The vector carries the zero-based choice of the group in both directions: 0 presets control
  // 251, and choosing 252 brings back 1.
  std::vector<int> choices{0};
  EXPECT_EQ(host.AskChoices("PRNSPX0", "", choices), kAnswerOk);
  EXPECT_EQ(choices, std::vector<int>{1});
}

TEST(FieldDialogs, AskNumberThroughTheRealDialog) {
  App();
  GuiHost host;
  WhenModal([](QWidget& d) {
    auto* edit = Control<QLineEdit>(&d, 211);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "7");
    EXPECT_EQ(edit->maxLength(), 18);
    EXPECT_EQ(ControlText(&d, 231), "0 .. " + MessageTable(105) + " .. 2147483647");
    test::SavePicture(d, "dialog_TInpDlg_ONEINPUT");
    // Text after the leading digits is ignored, so "12x" is accepted and gives 12.
    edit->setText("12x");
    Click(d, 1);
  });
  int32_t value = 7;
  EXPECT_EQ(AskNumber(host, 5, 105, 0, 2147483647, value, true), 0);
  EXPECT_EQ(value, 12);
  WhenModal([](QWidget& d) { Click(d, 2); });
  // Cancelling leaves the variable alone, even though its 12 lies above the upper bound of 9 given
  // here.
  EXPECT_EQ(AskNumber(host, 5, 105, 0, 9, value, false), kAskNumberCancelled);
  EXPECT_EQ(value, 12);
}

// The fields are written back through the two pointers when Command(1) runs, so the strings have
// to outlive the dialog. A size of 5 lets the user type 4 characters.
TEST(FieldDialogs, GeneralDialogCopiesBoundedFields) {
  App();
  std::string rows = "3", cols = "4";
  TGenDlg dialog(nullptr, "DIMENS", 5, {&rows, &cols});
  ASSERT_TRUE(dialog.built());
  auto* edit = Control<QLineEdit>(&dialog, 211);
  EXPECT_EQ(edit->text(), "3");
  EXPECT_EQ(edit->maxLength(), 4);
  EXPECT_EQ(ControlText(&dialog, 231), "linhas");
  dialog.show();
  test::SavePicture(dialog, "dialog_TGenDlg_DIMENS");
  edit->setText("12");
  dialog.Command(1);
  EXPECT_EQ(dialog.result(), kAnswerOk);
  EXPECT_EQ(rows, "12");
  EXPECT_EQ(cols, "4");
}

TEST(FieldDialogs, TwoInputsAndTheEditBox) {
  App();
  std::string a = "1", b = "2";
  TInp2Dlg two(nullptr, "TWOINPUT", "t\xedtulo", {"linha 1", "linha 2"}, {&a, &b}, 20);
  EXPECT_EQ(FromQt(two.windowTitle()), "t\xedtulo");
  EXPECT_EQ(ControlText(&two, 232), "linha 2");
  two.show();
  test::SavePicture(two, "dialog_TInp2Dlg_TWOINPUT");

  std::string entry = "1.5";
  TEditDlg box(nullptr, &entry, 40, 50, QFont("Courier New", 12), "EDIT80X16");
  ASSERT_TRUE(box.built());
  auto* edit = Control<QLineEdit>(&box, 211);
  EXPECT_EQ(edit->maxLength(), 256);
  EXPECT_EQ(edit->text(), "1.5");
  EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
  box.show();
  test::SavePicture(box, "dialog_TEditDlg_EDIT80X16");
  // The field takes 256 characters but the stored string stops at 255, so a full field loses its
  // last one.
  edit->setText(QString(256, 'x'));
  box.Command(1);
  EXPECT_EQ(entry.size(), 255u);
}

// Run has to return by itself here: no handler is waiting to close a box, so the test would hang
// if it blocked.
TEST(FieldDialogs, MissingTemplateGivesNoOk) {
  App();
  TDlg dialog(nullptr, "NOSUCHDLG");
  EXPECT_FALSE(dialog.built());
  EXPECT_NE(dialog.Run(), kAnswerOk);
}

TEST(Placement, RememberedPositionComesBack) {
  App();
  // A pair of -1 stands for no remembered position; the dialog then has to place itself within the
  // screen.
  int32_t position[2] = {-1, -1};
  {
    TDlg dialog(nullptr, "RGB", position);
    dialog.show();
    test::Settle();
    QRect screen = dialog.screen()->availableGeometry();
    EXPECT_GE(dialog.pos().x(), screen.left());
    EXPECT_LE(dialog.frameGeometry().right(), screen.right() + 1);
    dialog.move(123, 145);
    dialog.HideDialog();
    EXPECT_TRUE(dialog.hiddenMark());
  }
  // The array outlives the first dialog, which has put its last position there by the end of the
  // block; the second dialog starts from it.
  EXPECT_EQ(position[0], 123);
  EXPECT_EQ(position[1], 145);
  TDlg again(nullptr, "RGB", position);
  again.show();
  test::Settle();
  EXPECT_EQ(again.pos(), QPoint(123, 145));
}

// A modeless dialog ignores command 1 and stays open, while Escape and command 2 hide it without
// destroying it, so the same object can be shown again.
TEST(Placement, ModelessCommandDialogHidesAndIgnoresOk) {
  App();
  int32_t position[2] = {200, 210};
  TDlg dialog(nullptr, "RGB", position);
  dialog.SetModelessCommandDialog(true);
  dialog.show();
  dialog.Command(1);
  EXPECT_TRUE(dialog.isVisible());
  PressEscape(dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.hiddenMark());
  dialog.show();
  EXPECT_FALSE(dialog.hiddenMark());
  EXPECT_EQ(dialog.pos(), QPoint(200, 210));
  dialog.Command(2);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(Builder, DialogUnitsFollowTheFontAndIdsNameControls) {
  App();
  TMsgDlg dialog(nullptr, "YNCMBOX", "t", "x");
  // Expected sizes are computed from the dialog's own font, because templates measure in dialog
  // units and the pixel size changes with the font.
  DialogUnits units(dialog.font());
  EXPECT_EQ(dialog.width(), units.X(200));
  EXPECT_EQ(dialog.height(), units.Y(55));
  QWidget* text = ControlById(&dialog, 231);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->width(), units.X(180));
  EXPECT_TRUE(qobject_cast<QLabel*>(text));
  TAboutDlg& about = ShowAboutBox(nullptr);
  EXPECT_EQ(about.windowTitle(), QString("sobre Tabulo [v ") + TABULO_PROJECT_VERSION + "]");
  EXPECT_EQ(&ShowAboutBox(nullptr), &about);  // one at a time
  test::SavePicture(about, "dialog_TAboutDlg_ABOUTBOX");
  about.close();
}

// Letters come back as upper-case codes, so "s" gives 83, the code of S. With "TEXTMENU" as the
// last argument Ctrl+C gives the same 83, and Shift on its own gives 0.
TEST(PollKey, KeyCodes) {
  EXPECT_EQ(GuiHost::KeyCode(Qt::Key_S, 0, "s", ""), 83);
  EXPECT_EQ(GuiHost::KeyCode(Qt::Key_A, 0, "a", ""), 65);
  EXPECT_EQ(GuiHost::KeyCode(Qt::Key_C, Qt::ControlModifier, "\x03", "TEXTMENU"), 83);
  EXPECT_EQ(GuiHost::KeyCode(Qt::Key_Shift, Qt::ShiftModifier, "", "TEXTMENU"), 0);
}

TEST(PollKey, AnswersAPendingKeyAndIsThrottled) {
  App();
  GuiHost host;
  QWidget target;
  target.show();
  test::Settle();
  QThread::msleep(60);
  // Started before the look, this clock bounds the time since the look from above.
  QElapsedTimer sinceLook;
  sinceLook.start();
  EXPECT_EQ(host.PollKey(), 0);
  QApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
  // Within 50 ms of the last look the keyboard is not looked at again; a loaded machine may
  // take longer to get here, and then the look is due.
  int early = host.PollKey();
  // The clock is read after the second poll, so a value under 45 proves that the poll fell inside
  // the 50 ms limit.
  if (sinceLook.elapsed() < 45) {
    EXPECT_EQ(early, 0);
  }
  // A slow run has already taken the key, so it is posted again for the poll after the pause.
  if (early == 'X')
    QApplication::postEvent(&target,
                            new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
  QThread::msleep(60);
  EXPECT_EQ(host.PollKey(), 'X');
  // The busy box's stop button stops as S does.
  ASSERT_NE(host.busyBox(), nullptr);
  EXPECT_TRUE(host.busyBox()->isVisible());
  auto* stop = host.busyBox()->findChild<QPushButton*>("stop");
  ASSERT_NE(stop, nullptr);
  QThread::msleep(60);
  // The click is queued rather than made now, so that it arrives while PollKey processes events,
  // as a user's click would.
  QTimer::singleShot(0, stop, &QPushButton::click);
  EXPECT_EQ(host.PollKey(), 83);
}

}  // namespace
}  // namespace tabulo
