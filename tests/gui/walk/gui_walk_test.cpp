// A random walk through the program's windows offscreen: menu commands of the frame and of
// matrix and display windows, "criar" in the open command dialogs with random fields, clicks on
// entries with typed answers, and scripted answers to every question. After each step no
// modal dialog may be left open, and every document must be well formed and have its window.
// The seed is printed; TABULO_SEED replays a run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <sstream>

#include "core/documents/frame_settings.h"
#include "core/documents/matrix_entries.h"
#include "core/documents/settings_folder.h"
#include "gui/frame/frame_fixture.h"
#include "gui/matwin/mat_win.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// Every enabled command item of a menu bar, submenus included.
std::vector<QAction*> EnabledCommands(QMenuBar* bar) {
  std::vector<QAction*> out;
  std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->menu()) {
        walk(a->menu()->actions());
        continue;
      }
      bool numbered = false;
      a->objectName().toInt(&numbered);
      if (numbered && a->isEnabled() && !a->isSeparator()) out.push_back(a);
    }
  };
  walk(bar->actions());
  return out;
}

class GuiWalk : public test::FrameTest {
 protected:
  GuiWalk() {
    rng_.seed(test::TestSeed());
    std::printf("[ seed ] gui walk with TABULO_SEED=%u\n", unsigned(test::TestSeed()));
    closer_.setInterval(5);
    QObject::connect(&closer_, &QTimer::timeout, [this] { AnswerModal(); });
    closer_.start();
    frame->show();
    test::Settle();
  }

  int Pick(int n) { return int(rng_() % unsigned(n)); }
  template <class T>
  const T& PickOf(const std::vector<T>& v) {
    return v[size_t(Pick(int(v.size())))];
  }

  // What a user does in a modal dialog: an entry box gets a text and Enter (sometimes Escape,
  // which also ends a chain); any other dialog is cancelled.
  void AnswerModal() {
    QWidget* modal = test::WaitingDialog();
    if (!modal || !modal->isVisible()) {
      answered_ = nullptr;
      return;
    }
    // A dialog may be shown again at once after its answer: one that stays up is answered
    // again after a while.
    if (modal == answered_ && ++waited_ < 20) return;
    answered_ = modal;
    waited_ = 0;
    if (auto* edit = Control<QLineEdit>(modal, 211)) {
      static const std::vector<std::string> texts = {
          "1", "-2", "1/3", "2+3*I", "x", "0", "", "7e3", "12345678901234567890"};
      if (Pick(4) == 0) {
        test::PressKey(*edit, Qt::Key_Escape);
        log_ << " [entry escaped]";
        return;
      }
      const std::string& text = PickOf(texts);
      edit->setText(ToQt(text));
      test::PressKey(*edit, Qt::Key_Return);
      log_ << " [entry '" << text << "']";
      return;
    }
    log_ << " [closed " << FromQt(modal->windowTitle()) << "]";
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }

  // Answers for whatever the next command asks through the host.
  void QueueAnswers() {
    scripted.askAnswers.clear();
    scripted.overwriteAnswers.clear();
    scripted.fieldAnswers.clear();
    scripted.openPaths.clear();
    scripted.savePaths.clear();
    scripted.choiceAnswers.clear();
    static const std::vector<std::string> fields = {"1", "2", "3", "0", "-1", "5", "x", ""};
    for (int i = 0; i < 3; ++i) {
      scripted.askAnswers.push_back(PickOf(std::vector<int>{6, 6, 7, 2, 1}));
      scripted.overwriteAnswers.push_back(Pick(4) != 0);
      if (Pick(5) == 0) {
        scripted.fieldAnswers.push_back({});
      } else {
        scripted.fieldAnswers.push_back({PickOf(fields), PickOf(fields), PickOf(fields)});
      }
      scripted.choiceAnswers.push_back(Pick(4) == 0 ? std::vector<int>{}
                                                    : std::vector<int>{Pick(3), Pick(3), Pick(3)});
    }
    const std::string file = folder_.path().toStdString() + "/walk" + std::to_string(Pick(3)) +
                             "." +
                             PickOf(std::vector<std::string>{"fma", "cma", "ima", "txt", "tex"});
    scripted.savePaths.push_back(Pick(3) == 0 ? std::string() : file);
    scripted.openPaths.push_back(Pick(3) == 0 ? std::string() : file);
    scripted.clipboardHasText = Pick(3) != 0;
    scripted.clipboard = PickOf(std::vector<std::string>{"1 2\n3 4", "x", "1.5\t-2\n\n3", "", "7"});
  }

  std::vector<TMatWin*> VisibleWindows() {
    std::vector<TMatWin*> out;
    for (TMatWin* w : frame->findChildren<TMatWin*>())
      if (w->isVisible()) out.push_back(w);
    return out;
  }

  void FrameCommand() {
    frame->UpdateEnablers();
    std::vector<QAction*> commands = EnabledCommands(frame->menuBar());
    if (commands.empty()) return;
    QAction* a = PickOf(commands);
    log_ << "frame " << a->objectName().toStdString();
    a->trigger();
    if (!frame->isVisible()) frame->show();  // "Sair" accepted: the walk goes on
  }

  void WindowCommand() {
    std::vector<TMatWin*> windows = VisibleWindows();
    if (windows.empty()) return FrameCommand();
    TMatWin* w = PickOf(windows);
    w->UpdateEnablers();
    std::vector<QAction*> commands = EnabledCommands(w->menuBar());
    if (commands.empty()) return;
    QAction* a = PickOf(commands);
    log_ << "window " << FromQt(w->windowTitle()) << " " << a->objectName().toStdString();
    a->trigger();
  }

  // Fills an open command dialog with random choices and presses "criar".
  void DialogCreate() {
    static const std::vector<std::string> texts = {
        "1", "2", "3", "0", "-1", "A", "A+B", "A*B'", "1/A", "A|B", "i+j", "x", "", "45", "B^2"};
    std::vector<QDialog*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w))
        if (d->isVisible() && !d->isModal() && Control<QAbstractButton>(d, 91)) open.push_back(d);
    if (open.empty()) return FrameCommand();
    QDialog* d = PickOf(open);
    log_ << "criar in " << FromQt(d->windowTitle());
    for (QComboBox* list : d->findChildren<QComboBox*>())
      if (list->count() > 0) list->setCurrentIndex(Pick(std::min(list->count(), 6)));
    for (QLineEdit* edit : d->findChildren<QLineEdit*>()) {
      if (Pick(2) == 0) edit->setText(ToQt(PickOf(texts)));
    }
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      if (b->isCheckable() && Pick(4) == 0) b->click();
    auto* create = Control<QAbstractButton>(d, 91);
    if (create->isVisible() && create->isEnabled()) create->click();
  }

  void ClickEntry() {
    std::vector<TMatWin*> windows = VisibleWindows();
    if (windows.empty()) return FrameCommand();
    TMatWin* w = PickOf(windows);
    const TMatData& m = w->document().matrix();
    const int32_t row = Pick(m.rows + (m.kind == mkInteger ? 1 : 0));
    const int32_t col = row == m.rows ? 0 : Pick(m.cols);
    log_ << "entry " << FromQt(w->windowTitle()) << " " << row << "," << col;
    w->EditEntry(row, col);
  }

  void Step() {
    QueueAnswers();
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2:
        FrameCommand();
        break;
      case 3:
      case 4:
      case 5:
        DialogCreate();
        break;
      case 6:
      case 7:
        WindowCommand();
        break;
      default:
        ClickEntry();
        break;
    }
    test::Settle();
  }

  void CheckEverything() {
    EXPECT_EQ(test::WaitingDialog(), nullptr) << "a modal dialog was left open";
    auto sound = [&](const MatrixDocument& d, const std::string& where) {
      const TMatData& m = d.matrix();
      EXPECT_TRUE(MatrixWellFormed(m)) << where << ": " << m.rows << " x " << m.cols;
      if (m.kind == mkInteger && MatrixWellFormed(m)) {
        EXPECT_FALSE(BigIsZero(m.denom()) || m.denom().negative()) << where;
      }
      EXPECT_NE(frame->WindowOf(d), nullptr) << where << " has no window";
    };
    for (MatKind kind : {mkReal, mkComplex, mkInteger}) {
      model.workspace().ForEach(kind, [&](MatrixDocument& d) {
        sound(d, std::string("letter ") + LetterName(d.letter()));
        EXPECT_EQ(d.kind(), kind);
      });
    }
    for (MatrixDocument* d : {&model.lpDisplay(), &model.echelonDisplay(), &model.opsDisplay()})
      sound(*d, "display");
  }

  std::mt19937 rng_;
  QTimer closer_;
  QPointer<QWidget> answered_;
  int waited_ = 0;
  QTemporaryDir folder_;
  std::ostringstream log_;
};

TEST_F(GuiWalk, HundredsOfCommandsLeaveNoDialogOpenAndEveryMatrixSound) {
  // A few matrices to start from, so that the first commands have something to work on.
  Store(mkReal, 1, 2, 2, {1, 2, 3, 4});
  Store(mkReal, 2, 2, 3, {1, 0, 2, -1, 3, 1});
  for (int step = 0; step < 400; ++step) {
    log_.str("");
    Step();
    SCOPED_TRACE("step " + std::to_string(step) + ": " + log_.str());
    CheckEverything();
    if (HasFailure()) {
      ADD_FAILURE() << "stopped at step " << step << ": " << log_.str();
      return;
    }
  }

  // The walk ends as a lesson does: quitting with several matrix windows on the screen, which
  // ends the program and writes its settings.
  model.SwitchMode(0);
  for (int letter : {1, 2}) frame->RunCommand(500 + letter);
  int shown = 0;
  for (MatKind kind : {mkReal, mkComplex, mkInteger})
    model.workspace().ForEach(kind, [&](MatrixDocument& d) { shown += !d.hidden; });
  ASSERT_GE(shown, 2);
  const QString settings = QString::fromStdString(SettingsFolder() + "/" + kFrameSettingsName);
  QFile::remove(settings);
  scripted.askAnswers = {kAnswerNo};
  EXPECT_EQ(test::QuitThroughTheEventLoop(*frame), 0);
  host.SetFrame(nullptr);
  frame.reset();
  EXPECT_TRUE(QFile::exists(settings));
}

}  // namespace
}  // namespace tabulo
