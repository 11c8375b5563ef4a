#pragma once
#include "app/frame/mat_frame.h"

namespace tabulo {

// Opened at the start of a command that may poll; nested commands share the outer one's mode.
class MatFrame::CommandScope {
 public:
  explicit CommandScope(MatFrame& frame) : frame_(frame), outer_(frame.commandMode_ < 0) {
    if (!outer_) return;
    frame_.commandMode_ = frame_.mode_;
    frame_.poller_.ResetStopped();
    frame_.poller_.ClearProgress();
  }
  ~CommandScope() {
    if (!outer_) return;
    frame_.commandMode_ = -1;
    frame_.host_.WorkEnded(frame_.poller_.stopped());
  }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  MatFrame& frame_;
  bool outer_;
};

}  // namespace tabulo
