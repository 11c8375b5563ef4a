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
//
// Work whose length is known also says how far it has come with Progress(done, total). The
// value is only kept, and handed to ShowProgress() when Poll() next looks at the keyboard, and
// at once when the work is complete; so Progress() may be called in inner loops.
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
    if (total_ > 0) Show();
    return PollKey() == kStopKey;
  }

  // `done` of `total` units (entries, primes, steps) are finished; a new total starts again.
  void Progress(int64_t done, int64_t total) {
    done_ = done;
    total_ = total;
    if (done >= total && total > 0) Show();
  }
  // Forgets the kept value: the next work starts from nothing.
  void ClearProgress() {
    done_ = total_ = 0;
    shownDone_ = shownTotal_ = -1;
  }

 protected:
  // Shows how far the work has come; by default nothing is shown.
  virtual void ShowProgress(int64_t /*done*/, int64_t /*total*/) {}

 private:
  // Hands the kept value on, once for each change.
  void Show() {
    if (done_ == shownDone_ && total_ == shownTotal_) return;
    shownDone_ = done_;
    shownTotal_ = total_;
    ShowProgress(done_, total_);
  }

  int64_t done_ = 0, total_ = 0;
  int64_t shownDone_ = -1, shownTotal_ = -1;
  int64_t budget_;
  int64_t left_;
  std::chrono::nanoseconds interval_;
  std::chrono::steady_clock::time_point last_{};
};

// A null poller never stops; this helper keeps call sites short.
inline bool PollStop(Poller* poller, int64_t work = 1) {
  return poller && poller->Poll(work);
}

inline void ReportProgress(Poller* poller, int64_t done, int64_t total) {
  if (poller) poller->Progress(done, total);
}

}  // namespace tabulo
