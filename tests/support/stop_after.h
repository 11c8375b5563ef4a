#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "core/numbers/poller.h"

namespace tabulo::test {

// Answers "stop" at the n-th question and every later one, "no key" before. The questions are
// counted, never timed: with a budget of 1 every poll asks; with the program's own budget
// (kPollBudget) a question comes after that much work, as in the program but without its clock,
// so where the stop falls depends on the work done and not on the machine's speed.
class StopAfter : public Poller {
 public:
  explicit StopAfter(int64_t n, int64_t budget = 1)
      : Poller(budget, std::chrono::nanoseconds(0)), left_(n) {}
  int PollKey() override {
    if (--left_ > 0) return 0;
    if (stopsAnswered_++ == 0) stoppedAt_ = std::chrono::steady_clock::now();
    return kStopKey;
  }
  // True once the n-th question has been asked.
  bool Reached() const { return left_ <= 0; }
  // How often stop was answered: a loop that gives up at once asks once.
  int StopsAnswered() const { return stopsAnswered_; }
  // Prints how long the work took from the first stop to now, for a reader of the log; never
  // asserted, since it depends on the machine.
  void PrintLatency(const char* what) const {
    if (stopsAnswered_ == 0) {
      std::printf("[ latency  ] %s: ended before the stop\n", what);
      return;
    }
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stoppedAt_);
    std::printf("[ latency  ] %s: %.1f ms from the stop\n", what, ms.count());
  }

 private:
  int64_t left_;
  int stopsAnswered_ = 0;
  std::chrono::steady_clock::time_point stoppedAt_{};
};

}  // namespace tabulo::test
