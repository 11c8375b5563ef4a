/*
 * Forwards the model's notifications to the frame window. Each method tests the pointer at the
 * call, so events that come before SetFrame or after it was given null are lost, not queued for
 * later.
 */
#include "gui/frame/frame_host.h"

#include "gui/frame/mat_frame_window.h"

namespace tabulo {

void FrameHost::DocumentCreated(MatrixDocument& d) {
  if (frame_) frame_->DocumentCreated(d);
}

void FrameHost::DocumentChanged(MatrixDocument& d) {
  if (frame_) frame_->DocumentChanged(d);
}

void FrameHost::DocumentShown(MatrixDocument& d) {
  if (frame_) frame_->DocumentShown(d);
}

void FrameHost::DocumentHidden(MatrixDocument& d) {
  if (frame_) frame_->DocumentHidden(d);
}

void FrameHost::TextShown(MatrixDocument& d, TextOutput& text) {
  if (frame_) frame_->TextShown(d, text);
}

void FrameHost::ModeChanged(int mode) {
  if (frame_) frame_->ModeChanged(mode);
}

void FrameHost::LetterMenusChanged() {
  if (frame_) frame_->RebuildLetterMenus();
}

}  // namespace tabulo
