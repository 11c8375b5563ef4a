#pragma once
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

// What the GUI tests share: one application on the offscreen platform, pictures for a
// reviewer, and driving modal dialogs from a timer.
namespace tabulo::test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "tabulo-gui-test";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A fixture base that has the application before the fixture's own windows are built.
class GuiTest : public ::testing::Test {
 protected:
  GuiTest() { App(); }
};

// Saves a picture of the widget as NAME.png in the folder TABULO_PICTURES names (else the
// working folder).
inline void SavePicture(QWidget& widget, const std::string& name) {
  QString folder = qEnvironmentVariable("TABULO_PICTURES", ".");
  widget.grab().save(folder + "/" + QString::fromStdString(name) + ".png");
}

// The dialog that waits for an answer: the modal one, else an open entry edit box (which blocks
// only its own matrix window), else null.
inline QWidget* WaitingDialog() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("tabulo::TEditDlg")) return w;
  return nullptr;
}

// Runs `act` on the waiting dialog as soon as one is open (for dialogs run with exec()).
inline void WhenModal(std::function<void(QWidget&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = WaitingDialog();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    act(*modal);
  });
  timer->start();
}

// Processes events until `done` holds or a generous limit passes (a slow, loaded machine included);
// false when it never held.
inline bool WaitUntil(const std::function<bool()>& done, int limitMilliseconds = 30000) {
  if (done()) return true;
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (done() || clock.elapsed() > limitMilliseconds) loop.quit();
  });
  look.start();
  loop.exec();
  return done();
}

// Processes pending events for a moment.
inline void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace tabulo::test
