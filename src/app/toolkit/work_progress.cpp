#include "app/toolkit/work_progress.h"

#include <algorithm>
#include <cmath>

#include "app/message_table.h"
#include "resources/named_ids.h"

namespace tabulo {
void WorkProgress::Add(int64_t done, int64_t total, double seconds) {
  if (total <= 0) return;
  if (total != total_ || done < done_) {
    total_ = total;
    startDone_ = done;
    start_ = seconds;
  }
  done_ = done;
  now_ = seconds;
}

int WorkProgress::Percent() const {
  if (total_ <= 0 || done_ <= 0) return 0;
  if (done_ >= total_) return 100;
  return int(done_ * 100 / total_);
}

double WorkProgress::SecondsLeft() const {
  const double elapsed = now_ - start_;
  const int64_t gained = done_ - startDone_;
  if (total_ <= 0 || gained <= 0 || elapsed < kSettleSeconds) return -1;
  if (done_ >= total_) return 0;
  // The pace so far, taken as the pace of the rest.
  return elapsed * double(total_ - done_) / double(gained);
}

std::string WorkProgress::Text() const {
  std::string text = std::to_string(Percent()) + MessageTable(msg::kPercentSign);
  const double left = SecondsLeft();
  if (left > 0) text += MessageTable(msg::kProgressSeparator) + TimeLeftText(left);
  return text;
}

std::string TimeLeftText(double seconds) {
  // Rounded up, to the next 5 s below a minute and to whole minutes above: a promise kept.
  const double s = std::ceil(seconds);
  if (s < 60) {
    const int64_t five = std::max<int64_t>(5, int64_t(std::ceil(s / 5)) * 5);
    return MessageTable(msg::kTimeLeft) + std::to_string(five) + MessageTable(msg::kSecondsUnit);
  }
  return MessageTable(msg::kTimeLeft) + std::to_string(int64_t(std::ceil(s / 60))) +
         MessageTable(msg::kMinutesUnit);
}

}  // namespace tabulo
