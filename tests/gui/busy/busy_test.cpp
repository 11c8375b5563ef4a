// The desktop program while long work runs: only the stop and repainting are handled, nothing
// given meanwhile runs later, and a stopped work says so in the busy box.
#include <utility>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "app/frame/mat_frame.h"
#include "gui/dialogs/calc_dlg.h"
#include "gui/frame/frame_host.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/gui_test.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo::test {
namespace {

// Posts a click as the window system would queue it, to be read at the next look.
void PostClick(QWidget* w) {
  QPointF at(w->width() / 2.0, w->height() / 2.0);
  QPointF global = w->mapToGlobal(at);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void PostKey(QWidget* w, int key, const QString& text) {
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// The frame over the real desktop host, counting the ends of work the model reports.
class CountingHost : public FrameHost {
 public:
  using FrameHost::FrameHost;
  void WorkEnded(bool interrupted) override {
    ends.push_back(interrupted);
    FrameHost::WorkEnded(interrupted);
  }
  void WorkProgressed(int64_t done, int64_t total) override {
    progress.emplace_back(done, total);
    FrameHost::WorkProgressed(done, total);
  }
  std::vector<bool> ends;
  std::vector<std::pair<int64_t, int64_t>> progress;
};

class BusyTest : public GuiTest {
 protected:
  GuiHost gui;
  CountingHost host{gui};
  MatFrame model{host};
  TMatFrame frame{model, host};

  BusyTest() {
    host.SetFrame(&frame);
    gui.SetWindow(&frame, "FMMENU");
    gui.SetLookInterval(0);
  }
  ~BusyTest() override { host.SetFrame(nullptr); }

  // An 80 x 80 integer A, whose product with itself polls, and the Calculate dialog set to
  // "A*A" into B.
  TCalcDlg& CalcOfAIntoB() {
    model.SwitchMode(2);
    NewMatrixRequest request;
    request.choice = kNewRandom;
    request.rows = request.cols = "80";
    request.low = "-999";
    request.high = "999";
    model.NewMatrix(0, request);
    host.ends.clear();
    frame.RunCommand(618);
    TCalcDlg& dialog = *frame.calcDialog();
    Control<QLineEdit>(&dialog, 211)->setText("A*A");
    Control<QComboBox>(&dialog, 295)->setCurrentIndex(1);
    Settle();
    return dialog;
  }
};

TEST_F(BusyTest, InputGivenWhileWorkRunsIsDroppedNotKept) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton("b", &window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(button);
  layout->addWidget(edit);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  window.show();
  Settle();

  PostClick(button);
  PostKey(edit, Qt::Key_X, "x");
  QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
  EXPECT_EQ(gui.PollKey(), 'X');  // a key only answers the look
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_TRUE(window.isVisible());
  ASSERT_NE(gui.busyBox(), nullptr);
  EXPECT_TRUE(gui.busyBox()->isVisible());

  // A click that came after the last look but before the end is not run afterwards either.
  PostClick(button);
  gui.WorkEnded(false);
  Settle();
  EXPECT_EQ(clicks, 0);

  PostClick(button);
  Settle();
  EXPECT_EQ(clicks, 1);
}

TEST_F(BusyTest, TheStopButtonStopsAndTheBusyBoxSaysSo) {
  TCalcDlg& dialog = CalcOfAIntoB();
  gui.PollKey();  // the busy box, as work shows it
  auto* stop = gui.busyBox()->findChild<QPushButton*>("stop");
  ASSERT_NE(stop, nullptr);
  PostClick(stop);
  Control<QAbstractButton>(&dialog, 91)->click();
  EXPECT_EQ(host.ends, std::vector<bool>{true});
  EXPECT_EQ(model.workspace().At(mkInteger, 2), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(gui.busyBox()->isVisible());
  EXPECT_EQ(FromQt(gui.busyBox()->findChild<QLabel*>("status")->text()), "interrompido");
  SavePicture(*gui.busyBox(), "busy_interrupted");

  // The next work starts with a clear status line.
  gui.PollKey();
  EXPECT_TRUE(gui.busyBox()->findChild<QLabel*>("status")->text().isEmpty());
}

// A second click on "criar" while the first one's work runs starts nothing, then or later (it
// would ask to overwrite the B the first one made).
TEST_F(BusyTest, ASecondCreateClickDuringTheWorkRunsNothing) {
  TCalcDlg& dialog = CalcOfAIntoB();
  auto* create = Control<QAbstractButton>(&dialog, 91);
  int modals = 0;
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&modals] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++modals;
      box->close();
    }
  });
  answer.start();
  PostClick(create);
  create->click();
  Settle();
  EXPECT_EQ(host.ends, std::vector<bool>{false});
  ASSERT_NE(model.workspace().At(mkInteger, 2), nullptr);
  EXPECT_EQ(modals, 0);
}

// Work of known length shows its share done and the time left beside the stop; work of
// unknown length, and the next work, show the box as before.
TEST_F(BusyTest, KnownWorkShowsABarAndTheTimeLeft) {
  gui.WorkProgressedAt(10, 100, 20.0);
  gui.WorkProgressedAt(40, 100, 26.0);  // 30 units in 6 s: 60 more take 12 s
  gui.PollKey();
  QWidget* box = gui.busyBox();
  ASSERT_NE(box, nullptr);
  auto* bar = box->findChild<QProgressBar*>("progress");
  auto* left = box->findChild<QLabel*>("timeLeft");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 40);
  EXPECT_EQ(FromQt(left->text()), "faltam cerca de 15 s");
  EXPECT_TRUE(box->findChild<QPushButton*>("stop")->isVisible());
  SavePicture(*box, "busy_progress");

  gui.WorkProgressedAt(100, 100, 38.0);
  EXPECT_EQ(bar->value(), 100);
  gui.WorkEnded(false);
  gui.PollKey();  // work that says nothing of its length
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(left->isVisible());
}

// The model's own work reaches the desktop host through the frame: a formula fill tells its
// entries done, up to all of them.
TEST_F(BusyTest, AFormulaFillTellsTheHostItsEntriesDone) {
  ASSERT_EQ(model.FormulaMatrix(0, "20", "30", "i*j"), kOk);
  ASSERT_FALSE(host.progress.empty());
  EXPECT_EQ(host.progress.back(), (std::pair<int64_t, int64_t>{600, 600}));
  EXPECT_EQ(host.ends, std::vector<bool>{false});
  EXPECT_FALSE(gui.busyBox() && gui.busyBox()->findChild<QProgressBar*>("progress")->isVisible());
}

}  // namespace
}  // namespace tabulo::test
