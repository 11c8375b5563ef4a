#pragma once
#include <chrono>
#include <cstdint>

namespace tabulo {

// The key code that stops a long computation (the letter S).
inline constexpr int kStopKey = 83;

// The work units between two looks at the clock in the program's poller.
inline constexpr int64_t kPollBudget = 1 << 16;

// Stands for the keyboard of the window that a long computation polls between its steps.
// Subclasses answer PollKey(); callers go through Poll(), which throttles the questions: the
// clock is read only after `budget` units of work, and PollKey() is asked at most once per
// `interval`. Stopping therefore takes effect within an interval, and polling costs nothing
// measurable in inner loops. A budget of 1 and an interval of zero ask every time (tests).
class Poller {
 public:
  explicit Poller(int64_t budget = kPollBudget,
                  std::chrono::nanoseconds interval = std::chrono::milliseconds(20))
      : budget_(budget), left_(budget), interval_(interval) {}
  virtual ~Poller() = default;

  // 0 when no key waits, else the key code, letters in capitals; kStopKey stops.
  virtual int PollKey() = 0;

  // Counts `work` units; true when the user asked to stop.
  bool Poll(int64_t work = 1) {
    left_ -= work;
    if (left_ > 0) return false;
    left_ = budget_;
    auto now = std::chrono::steady_clock::now();
    if (now - last_ < interval_) return false;
    last_ = now;
    return PollKey() == kStopKey;
  }

 private:
  int64_t budget_;
  int64_t left_;
  std::chrono::nanoseconds interval_;
  std::chrono::steady_clock::time_point last_{};
};

// A null poller never stops; this helper keeps call sites short.
inline bool PollStop(Poller* poller, int64_t work = 1) {
  return poller && poller->Poll(work);
}

}  // namespace tabulo
