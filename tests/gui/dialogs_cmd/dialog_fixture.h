#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <initializer_list>
#include <string>

#include "app/frame/mat_frame.h"
#include "gui/gui_test.h"
#include "gui/toolkit/dialog_builder.h"
#include "support/scripted_host.h"

// What the command dialog tests share: the model over a scripted host, matrices put under
// letters, and the dialog's controls worked by id as a user would.
namespace tabulo::test {

inline TMatData RealMatrix(int32_t rows, int32_t cols, std::initializer_list<Real> values) {
  TMatData m;
  MakeMatrix(m, mkReal, rows, cols);
  size_t i = 0;
  for (Real v : values) m.entries[i++] = {v, 0};
  return m;
}

inline TMatData IntegerMatrix(int32_t rows, int32_t cols, std::initializer_list<int32_t> values) {
  TMatData m;
  MakeMatrix(m, mkInteger, rows, cols);
  size_t i = 0;
  for (int32_t v : values) BigFromInt(m.integers[i++], v);
  return m;
}

inline void Click(QWidget& dialog, int id) {
  auto* button = Control<QAbstractButton>(&dialog, id);
  ASSERT_NE(button, nullptr) << id;
  ASSERT_TRUE(button->isEnabled()) << id;
  button->click();
}

inline void Select(QWidget& dialog, int id, char letter) {
  auto* list = Control<QComboBox>(&dialog, id);
  ASSERT_NE(list, nullptr) << id;
  list->setCurrentIndex(letter - 'A');
}

inline char Selected(QWidget& dialog, int id) {
  auto* list = Control<QComboBox>(&dialog, id);
  return list ? char('A' + list->currentIndex()) : '?';
}

// The selected letters of several lists, in the order given.
inline std::string SelectedLetters(QWidget& dialog, std::initializer_list<int> ids) {
  std::string out;
  for (int id : ids) out += Selected(dialog, id);
  return out;
}

inline void PressEnter(QWidget& dialog) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &press);
}

// Shows the dialog and saves its picture as dialog_NAME.png.
inline void Picture(QWidget& dialog, const std::string& name) {
  dialog.show();
  Settle();
  SavePicture(dialog, "dialog_" + name);
}

// Runs `act` on the first modal widget that `wanted` accepts (other modal widgets are left to
// their own handlers), so a chain of dialogs can be answered one after another.
inline void WhenModalIs(std::function<bool(QWidget&)> wanted, std::function<void(QWidget&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, wanted, act] {
    QWidget* modal = WaitingDialog();
    if (!modal || !modal->isVisible() || !wanted(*modal)) return;
    timer->stop();
    timer->deleteLater();
    act(*modal);
  });
  timer->start();
}

class DialogTest : public GuiTest {
 protected:
  void Put(char letter, TMatData m) { model.StoreMatrix(m.kind, letter - 'A' + 1, std::move(m)); }
  MatrixDocument* At(MatKind kind, char letter) {
    return model.workspace().At(kind, letter - 'A' + 1);
  }
  const TMatData* Matrix(MatKind kind, char letter) {
    MatrixDocument* d = At(kind, letter);
    return d ? &d->matrix() : nullptr;
  }
  std::string Notes(MatKind kind, char letter) {
    MatrixDocument* d = At(kind, letter);
    return d ? d->notes : "(none)";
  }
  // The errors shown since the last call.
  std::vector<Status> TakeErrors() {
    std::vector<Status> errors = host.Errors();
    host.log.clear();
    return errors;
  }

  ScriptedHost host;
  MatFrame model{host};
};

}  // namespace tabulo::test
