#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "app/frame/mat_frame.h"
#include "gui/frame/frame_host.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/gui_test.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/qt_text.h"
#include "support/scripted_host.h"

// The frame over the model with a scripted host: questions and field dialogs are answered from
// queues, while the entry edit boxes are real dialogs driven from a timer.
namespace tabulo::test {

class FrameTest : public GuiTest {
 protected:
  ScriptedHost scripted;
  FrameHost host{scripted};
  MatFrame model{host};
  std::unique_ptr<TMatFrame> frame;

  FrameTest() {
    frame = std::make_unique<TMatFrame>(model, host);
    host.SetFrame(frame.get());
  }
  ~FrameTest() override {
    host.SetFrame(nullptr);
    frame.reset();
  }

  // Stores a rows x cols matrix of `kind` under the letter, entries row by row (integers:
  // numerators over denominator 1).
  MatrixDocument& Store(MatKind kind, int letter, int32_t rows, int32_t cols,
                        const std::vector<int>& values = {}) {
    TMatData m;
    MakeMatrix(m, kind, rows, cols);
    for (size_t i = 0; i < values.size() && int64_t(i) < m.count(); ++i) {
      if (kind == mkInteger)
        BigFromInt(m.integers[i], values[i]);
      else
        m.entries[i] = TCplx{Real(values[i]), kind == mkComplex ? Real(1) : Real(0)};
    }
    StoreOutcome out = model.StoreMatrix(kind, letter, std::move(m));
    return *out.document;
  }

  TMatWin& Window(MatrixDocument& d) { return *frame->WindowOf(d); }

  // Shows a window at a fixed size and lets it lay out.
  static void ShowAt(QWidget& w, int width, int height) {
    w.resize(width, height);
    w.show();
    Settle();
  }
};

// Chooses Matriz > Sair from the running event loop, as a user does, and gives the loop's exit
// code: 0 once the program ended it; 99 when it was still running after a generous limit.
inline int QuitThroughTheEventLoop(TMatFrame& frame) {
  App().setQuitOnLastWindowClosed(false);  // as the program runs
  QTimer::singleShot(0, &frame, [&frame] { frame.RunCommand(24310); });
  QTimer safeguard;  // only against a hang; the loop is expected to end long before
  safeguard.setSingleShot(true);
  QObject::connect(&safeguard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  safeguard.start(120000);
  return App().exec();
}

// Presses a key on a widget.
inline void PressKey(QWidget& w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
}

// Answers a series of entry edit boxes as they open: a text is typed and Enter pressed; an
// empty optional presses Escape. `seen` receives the window titles while each box is open.
class EditBoxDriver {
 public:
  EditBoxDriver(std::vector<std::string> answers, QWidget* titled = nullptr)
      : answers_(std::move(answers)), titled_(titled) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }
  std::vector<std::string> initialTexts, titles;
  // "\x1b" in the answers presses Escape.
  static constexpr const char* kEscape = "\x1b";

 private:
  void Tick() {
    QWidget* modal = WaitingDialog();
    if (!modal || modal->property("answered").toBool() || next_ >= answers_.size()) return;
    auto* edit = Control<QLineEdit>(modal, 211);
    if (!edit) return;
    modal->setProperty("answered", true);
    initialTexts.push_back(FromQt(edit->text()));
    if (titled_) titles.push_back(FromQt(titled_->windowTitle()));
    const std::string& answer = answers_[next_++];
    if (answer == kEscape) {
      PressKey(*edit, Qt::Key_Escape);
      return;
    }
    edit->setText(ToQt(answer));
    PressKey(*edit, Qt::Key_Return);
  }

  std::vector<std::string> answers_;
  QWidget* titled_;
  size_t next_ = 0;
  QTimer timer_;
};

// The action of a command in a window's menu bar, submenus included, or null.
inline QAction* FindAction(QMenuBar* bar, int id) {
  std::function<QAction*(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->objectName() == QString::number(id)) return a;
      if (a->menu())
        if (QAction* found = walk(a->menu()->actions())) return found;
    }
    return static_cast<QAction*>(nullptr);
  };
  return walk(bar->actions());
}

}  // namespace tabulo::test
