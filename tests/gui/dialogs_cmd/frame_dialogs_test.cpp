// The command dialogs as the frame shows them: made once and kept, with their display
// windows, following the mode; and the busy box that long work shows.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include "dialog_fixture.h"
#include "gui/dialogs/command_dialogs.h"
#include "gui/dialogs/lp_dlg.h"
#include "gui/frame/frame_host.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_text.h"
#include "gui/toolkit/text_win.h"

namespace tabulo {
namespace {

using test::Click;

class FrameDialogs : public test::GuiTest {
 protected:
  FrameDialogs() { host.SetFrame(&frame); }
  ~FrameDialogs() override { host.SetFrame(nullptr); }

  void Put(char letter, TMatData m) { model.StoreMatrix(m.kind, letter - 'A' + 1, std::move(m)); }
  CommandDialogs& dialogs() { return frame.commandDialogs(); }
  TDlg* Shown(int command) {
    EXPECT_TRUE(dialogs().Show(command)) << command;
    test::Settle();
    return qobject_cast<TDlg*>(dialogs().Dialog(command));
  }

  test::ScriptedHost inner;
  FrameHost host{inner};
  MatFrame model{host};
  TMatFrame frame{model, host};
};

TEST_F(FrameDialogs, MadeOnceKeptAndShownOnEveryUse) {
  EXPECT_FALSE(dialogs().Show(618 + 1000));
  TDlg* solve = Shown(617);
  ASSERT_NE(solve, nullptr);
  EXPECT_EQ(solve->templateName(), "SOLVE");
  EXPECT_TRUE(solve->isVisible());
  EXPECT_FALSE(solve->isModal());
  solve->move(solve->pos() + QPoint(13, 7));
  QPoint where = solve->pos();
  test::Select(*solve, 297, 'Y');
  Click(*solve, 251);
  Click(*solve, 2);
  EXPECT_FALSE(solve->isVisible());
  EXPECT_EQ(Shown(617), solve);  // the same dialog, where the user left it, as the user left it
  EXPECT_TRUE(solve->isVisible());
  EXPECT_EQ(solve->pos(), where);
  EXPECT_EQ(test::Selected(*solve, 297), 'Y');
  EXPECT_TRUE(ControlChecked(solve, 251));

  for (int command : {500, 630, 631, 632, 560, 620}) {
    TDlg* d = Shown(command);
    ASSERT_NE(d, nullptr) << command;
    EXPECT_TRUE(d->isVisible()) << command;
  }
  dialogs().CloseAll();
  EXPECT_EQ(dialogs().Dialog(617), nullptr);
}

TEST_F(FrameDialogs, DisplayDialogsShowAndHideTheirDisplays) {
  Put('F', test::RealMatrix(1, 2, {3, 2}));
  Put('M', test::RealMatrix(2, 2, {1, 1, 1, 3}));
  Put('B', test::RealMatrix(2, 1, {4, 6}));
  TMatWin& display = frame.lpDisplayWindow();
  EXPECT_FALSE(display.isVisible());
  auto* lp = qobject_cast<TLPDlg*>(Shown(616));
  ASSERT_NE(lp, nullptr);
  EXPECT_TRUE(display.isVisible());
  Click(*lp, 654);
  Click(*lp, 654);  // the first pivot chosen and highlighted
  test::Settle();
  EXPECT_EQ(model.lpDisplay().highlightRow, 0);
  EXPECT_EQ(model.lpDisplay().highlightColumn, 0);
  EXPECT_EQ(FromQt(display.windowTitle()), "maximizar F*X [ M*X <= B ]");
  test::SavePicture(display, "display_lp_pivot");
  Click(*lp, 2);
  EXPECT_FALSE(lp->isVisible());
  EXPECT_FALSE(display.isVisible());

  // Escape hides the dialog and its display as "fechar" does.
  TDlg* ops = Shown(662);
  ASSERT_NE(ops, nullptr);
  EXPECT_TRUE(frame.opsDisplayWindow().isVisible());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(ops, &escape);
  EXPECT_FALSE(ops->isVisible());
  EXPECT_FALSE(frame.opsDisplayWindow().isVisible());
  EXPECT_TRUE(model.opsDisplay().hidden);

  EXPECT_NE(Shown(619), nullptr);
  EXPECT_TRUE(frame.echelonDisplayWindow().isVisible());
}

TEST_F(FrameDialogs, DialogsFollowTheMode) {
  TDlg* newMatrix = Shown(500);
  ASSERT_NE(newMatrix, nullptr);
  model.SwitchMode(2);
  EXPECT_EQ(FromQt(newMatrix->windowTitle()), "nova matriz [inteira]");
  EXPECT_EQ(ControlText(newMatrix, 214), "10");
  TDlg* unimodular = Shown(633);
  ASSERT_NE(unimodular, nullptr);
  // The stepper works on exact fractions in integer mode: its dialog opens there too.
  EXPECT_TRUE(dialogs().Show(619));
  EXPECT_NE(dialogs().Dialog(619), nullptr);
  model.SwitchMode(0);
  EXPECT_FALSE(unimodular->isVisible());
  EXPECT_EQ(FromQt(newMatrix->windowTitle()), "nova matriz [real]");
  EXPECT_EQ(ControlText(newMatrix, 214), "1.0");
}

// The "Uma matriz" items: the report fills the matrix window's text window and shows it.
TEST_F(FrameDialogs, ReportItemFillsAndShowsTheTextWindow) {
  Put('A', test::RealMatrix(2, 2, {1, 0, 0, 1}));
  test::Settle();
  frame.Command(531);
  test::Settle();
  TMatWin* window = frame.LetterWindow(1);
  ASSERT_NE(window, nullptr);
  TPreTextWin* text = window->exportWindow();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(text->fileName(), "matdat.txt");
  EXPECT_EQ(text->textCopy().rfind("posto: 2\r\n", 0), 0u) << text->textCopy();
  EXPECT_NE(text->textCopy().find("(multiplicidade 2)"), std::string::npos);
  EXPECT_TRUE(inner.Errors().empty());
}

// Long work polls the keyboard: a busy box says how to stop it, its button stops as S does,
// and windows keep repainting meanwhile.
TEST(BusyBox, TellsHowToStopAndKeepsWindowsPainting) {
  test::App();
  struct Counting : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
  } window;
  window.show();
  test::Settle();
  GuiHost gui;
  QThread::msleep(60);
  int before = window.paints;
  window.update();
  EXPECT_EQ(gui.PollKey(), 0);
  EXPECT_GT(window.paints, before);
  ASSERT_NE(gui.busyBox(), nullptr);
  EXPECT_TRUE(gui.busyBox()->isVisible());
  bool told = false;
  for (QLabel* label : gui.busyBox()->findChildren<QLabel*>())
    told = told || FromQt(label->text()) == "pressione S para sair";
  EXPECT_TRUE(told);
  auto* stop = gui.busyBox()->findChild<QPushButton*>("stop");
  ASSERT_NE(stop, nullptr);
  QThread::msleep(60);
  QTimer::singleShot(0, stop, &QPushButton::click);
  EXPECT_EQ(gui.PollKey(), 83);
}

}  // namespace
}  // namespace tabulo
