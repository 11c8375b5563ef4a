#pragma once
#include <chrono>

#include "core/numbers/poller.h"

namespace tabulo::test {

// Presses the stop key once `after` has passed since it was made, with the throttle that the
// program's own poller uses, and remembers when it first answered stop. Latency() is the time
// from that answer to now: how long the stopped computation took to give up.
class StopClock : public Poller {
 public:
  explicit StopClock(std::chrono::milliseconds after)
      : start_(std::chrono::steady_clock::now()), after_(after) {}
  int PollKey() override {
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < after_) return 0;
    if (!pressed_) pressedAt_ = now;
    pressed_ = true;
    ++stopsAnswered_;
    return kStopKey;
  }
  bool Pressed() const { return pressed_; }
  // How often stop was answered: a loop that gives up at once asks once.
  int StopsAnswered() const { return stopsAnswered_; }
  double LatencyMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressedAt_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::milliseconds after_;
  std::chrono::steady_clock::time_point pressedAt_{};
  bool pressed_ = false;
  int stopsAnswered_ = 0;
};

}  // namespace tabulo::test
