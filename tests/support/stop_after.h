#pragma once
#include <chrono>

#include "core/numbers/poller.h"

namespace tabulo::test {

// Answers "stop" at the n-th question and every later one, "no key" before; asks on every poll.
class StopAfter : public Poller {
 public:
  explicit StopAfter(int n) : Poller(1, std::chrono::nanoseconds(0)), left_(n) {}
  int PollKey() override { return --left_ <= 0 ? kStopKey : 0; }
  // True once the n-th question has been asked.
  bool Reached() const { return left_ <= 0; }

 private:
  int left_;
};

}  // namespace tabulo::test
