// The program among its windows as a window manager shows them: quitting with several matrix
// windows, the keyboard coming back to the window a dialog came from, search keys after the
// search dialogs, and an entry edit box that lets other windows take the keyboard. The same
// tests run offscreen and on a virtual X display under openbox.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <deque>
#include <functional>

#include "app/frame/mat_frame.h"
#include "core/documents/frame_settings.h"
#include "core/documents/settings_folder.h"
#include "gui/dialogs/calc_dlg.h"
#include "gui/frame/frame_fixture.h"
#include "gui/frame/frame_host.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/gui_test.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_text.h"
#include "gui/toolkit/text_win.h"

namespace tabulo::test {
namespace {

// Answers the program's modal dialogs one after another with the queued actions, noting the
// window each one was opened over.
class Answerer {
 public:
  using Action = std::function<void(QWidget&)>;
  explicit Answerer(std::deque<Action> actions) : actions_(std::move(actions)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }
  std::vector<QWidget*> owners;  // the window each answered dialog belongs to
  bool done() const { return actions_.empty(); }

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->property("answered").toBool()) return;
    if (actions_.empty()) return;
    modal->setProperty("answered", true);
    owners.push_back(modal->parentWidget() ? modal->parentWidget()->window() : nullptr);
    Action act = std::move(actions_.front());
    actions_.pop_front();
    act(*modal);
  }

  std::deque<Action> actions_;
  QTimer timer_;
};

// Confirms a dialog: the first button of a message box, else the dialog's button 1.
void Confirm(QWidget& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    box->buttons().front()->click();
    return;
  }
  if (auto* ok = Control<QAbstractButton>(&dialog, kAnswerOk)) ok->click();
}

void Escape(QWidget& dialog) {
  QTest::keyClick(&dialog, Qt::Key_Escape);
}

Answerer::Action TypeAndConfirm(std::vector<std::string> fields) {
  return [fields](QWidget& dialog) {
    for (size_t i = 0; i < fields.size(); ++i)
      if (auto* edit = Control<QLineEdit>(&dialog, 211 + int(i))) edit->setText(ToQt(fields[i]));
    Confirm(dialog);
  };
}

class WindowsTest : public GuiTest {
 protected:
  GuiHost gui;
  FrameHost host{gui};
  MatFrame model{host};
  std::unique_ptr<TMatFrame> frame;

  WindowsTest() {
    frame = std::make_unique<TMatFrame>(model, host);
    host.SetFrame(frame.get());
    gui.SetWindow(frame.get(), "FMMENU");
    frame->show();
  }
  ~WindowsTest() override {
    host.SetFrame(nullptr);
    frame.reset();
  }

  TMatWin& Store(int letter, std::vector<int> values) {
    TMatData m;
    MakeMatrix(m, mkReal, 2, 2);
    for (size_t i = 0; i < values.size(); ++i) m.entries[i] = TCplx{Real(values[i]), 0};
    StoreOutcome out = model.StoreMatrix(mkReal, letter, std::move(m));
    return *frame->WindowOf(*out.document);
  }

  static bool Active(QWidget& w) { return QApplication::activeWindow() == &w; }
  // The window manager drops a request made before it has mapped the window, so the request is
  // repeated while waiting. It also gives the keyboard to each window it maps, so the other
  // windows are waited for first, and the window must still be active at the next look. Only the
  // set-up of a case asks: what follows a dialog must come back by itself.
  static bool Activate(QWidget& w) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      // A window that never shows on screen is no obstacle, so the answer does not count.
      if (top->isVisible()) (void)QTest::qWaitForWindowExposed(top);
    }
    int looks = 0;
    return WaitUntil([&w, &looks] {
      if (Active(w)) return ++looks >= 2;
      looks = 0;
      w.raise();
      w.activateWindow();
      return false;
    });
  }
  // Presses a key where the keyboard is, as the window system delivers it.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
};

TEST_F(WindowsTest, QuittingWithSeveralMatrixWindowsEndsTheProgramAndWritesItsSettings) {
  const std::string settings = SettingsFolder() + "/" + kFrameSettingsName;
  QFile::remove(QString::fromStdString(settings));
  for (int letter = 1; letter <= 3; ++letter) Store(letter, {letter, 0, 0, 1});
  ASSERT_TRUE(WaitUntil([this] { return frame->isVisible(); }));

  Answerer answers({[](QWidget& box) { Control<QAbstractButton>(&box, 89)->click(); }});  // não
  EXPECT_EQ(QuitThroughTheEventLoop(*frame), 0);
  EXPECT_TRUE(answers.done());
  host.SetFrame(nullptr);
  frame.reset();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(settings)));
}

// Each kind of dialog of a matrix window opens over that window and gives it the keyboard
// back, so its keys work at once.
TEST_F(WindowsTest, TheKeyboardComesBackToTheMatrixWindowAfterEachDialog) {
  TMatWin& a = Store(1, {1, 2, 3, 4});
  Store(2, {5, 6, 7, 8});  // another window, shown later, that must not take over
  struct Case {
    const char* what;
    int command;
    std::deque<Answerer::Action> answers;
  };
  std::vector<Case> cases = {
      {"insert row, ok", 611, {Confirm}},
      {"dimensions, escape", 604, {Escape}},
      {"dimensions out of range, then the error box", 604, {TypeAndConfirm({"0", "0"}), Confirm}},
      {"save as, cancelled", 58, {[](QWidget& d) { qobject_cast<QDialog*>(&d)->reject(); }}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Activate(a));
    size_t count = c.answers.size();
    Answerer answers(std::move(c.answers));
    a.RunCommand(c.command);
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(answers.owners, std::vector<QWidget*>(count, &a));
    EXPECT_TRUE(WaitUntil([&a] { return Active(a); }));
  }

  // Ctrl+Z right after a dialog undoes its change.
  ASSERT_TRUE(Activate(a));
  {
    Answerer answers({Confirm});
    a.RunCommand(611);
  }
  ASSERT_TRUE(WaitUntil([&a] { return Active(a); }));
  int32_t rows = a.document().matrix().rows;
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(a.document().matrix().rows, rows - 1);
}

// After the search dialog, and after each "not found" box, F3 reaches the text window.
TEST_F(WindowsTest, SearchKeysWorkRightAfterTheSearchDialogsAndBoxes) {
  TMatWin& a = Store(1, {1, 2, 3, 4});
  a.RunCommand(603);  // the matrix as text
  TPreTextWin* text = a.exportWindow();
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(Activate(*text));
  text->control()->setFocus();

  Answerer answers({TypeAndConfirm({"xyz"}), Confirm, Confirm, Confirm});
  Press(Qt::Key_F1);  // procurar por "xyz": not found
  EXPECT_EQ(answers.owners.size(), 2u);
  for (int press = 1; press <= 2; ++press) {
    ASSERT_TRUE(WaitUntil([text] { return Active(*text); }));
    Press(Qt::Key_F3);  // each F3 shows the box again
    EXPECT_EQ(answers.owners.size(), 2u + size_t(press));
  }
  EXPECT_TRUE(answers.done());
  for (QWidget* owner : answers.owners) EXPECT_EQ(owner, text);
}

// While an entry's edit box is open, the Calculate dialog can be activated and typed into; the
// box keeps its text, "criar" shows the edit-in-progress box over the dialog, and the entry
// takes the text once the box is confirmed.
TEST_F(WindowsTest, AnOpenEntryBoxLetsTheCalculateDialogTakeTheKeyboard) {
  TMatWin& a = Store(1, {1, 2, 3, 4});
  ASSERT_TRUE(Activate(a));
  Answerer boxes({Confirm});  // the edit-in-progress box
  TCalcDlg* calc = nullptr;
  QWidget* box = nullptr;
  bool typedIntoCalc = false;
  int step = 0;
  QTimer driver;
  driver.setInterval(5);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (step == 0 && (box = WaitingDialog()) != nullptr && box->isVisible()) {
      Control<QLineEdit>(box, 211)->setText("7");
      frame->RunCommand(618);
      calc = frame->calcDialog();
      calc->activateWindow();
      step = 1;
    } else if (step == 1 && Active(*calc)) {
      step = 2;
      Control<QLineEdit>(calc, 211)->setFocus();
      Control<QLineEdit>(calc, 211)->selectAll();
      QWidget* focus = QApplication::focusWidget();
      typedIntoCalc = focus && focus->window() == calc;
      if (focus) QTest::keyClicks(focus, "A+A");
      Control<QAbstractButton>(calc, 91)->click();  // criar: the edit is still open
      box->activateWindow();
      step = 3;
    } else if (step == 3 && Active(*box)) {
      step = 4;
      QTest::keyClick(Control<QLineEdit>(box, 211), Qt::Key_Return);
    }
  });
  driver.start();
  a.EditEntry(0, 0);
  driver.stop();
  EXPECT_EQ(step, 4);
  EXPECT_TRUE(typedIntoCalc);
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(ControlText(calc, 211), "A+A");
  EXPECT_TRUE(boxes.done());
  EXPECT_EQ(boxes.owners, std::vector<QWidget*>{calc});
  EXPECT_EQ(a.document().matrix().at(0, 0).re, 7.0L);
  EXPECT_EQ(model.workspace().At(mkReal, 3), nullptr);  // nothing was calculated
}

}  // namespace
}  // namespace tabulo::test
