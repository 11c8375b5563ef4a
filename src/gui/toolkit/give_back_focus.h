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
  }
  GiveBackFocus(const GiveBackFocus&) = delete;
  GiveBackFocus& operator=(const GiveBackFocus&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace tabulo
