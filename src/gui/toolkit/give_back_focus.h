#pragma once
#include <QPointer>
#include <QWidget>

namespace tabulo {

// Gives the keyboard and the top of the stack back to a window once the box opened over it
// closes, so that a key pressed right after reaches that window and not the frame.
class GiveBackFocus {
 public:
  explicit GiveBackFocus(QWidget* window) : window_(window ? window->window() : nullptr) {}
  ~GiveBackFocus() {
    if (!window_ || !window_->isVisible()) return;
    window_->raise();
    window_->activateWindow();
    LastGivenBack() = window_;
  }
  // The window most recently given the keyboard back. The window system may not have made it
  // active yet when the next box of the same command opens, which still belongs over it.
  static QPointer<QWidget>& LastGivenBack() {
    static QPointer<QWidget> last;
    return last;
  }
  GiveBackFocus(const GiveBackFocus&) = delete;
  GiveBackFocus& operator=(const GiveBackFocus&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace tabulo
