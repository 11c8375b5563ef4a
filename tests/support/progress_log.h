#pragma once
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/numbers/poller.h"

namespace tabulo::test {

// Never stops, looks at every poll, and keeps every (done, total) the work showed.
class ProgressLog : public Poller {
 public:
  ProgressLog() : Poller(1, std::chrono::nanoseconds(0)) {}
  int PollKey() override { return 0; }
  std::vector<std::pair<int64_t, int64_t>> shown;

  // Whether the values shown only grew, all of one total, and ended at that total; at least
  // `least` of them, so that the work was seen on its way and not only at the end.
  bool GrewToTheEnd(size_t least) const {
    if (shown.size() < least) return false;
    const int64_t total = shown.back().second;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].second != total || shown[i].first > total) return false;
      if (i > 0 && shown[i].first < shown[i - 1].first) return false;
    }
    return shown.back().first == total;
  }

 protected:
  void ShowProgress(int64_t done, int64_t total) override { shown.emplace_back(done, total); }
};

}  // namespace tabulo::test
