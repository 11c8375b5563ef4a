#pragma once
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/numbers/poller.h"

// Shared pieces of the fuzz targets.
namespace tabulo::fuzz {

// Presses the stop key once `limit` has passed, as a user would after waiting: inputs that
// would run for minutes end quickly, and a loop that never asks the poller still shows up as a
// timeout.
class DeadlinePoller : public Poller {
 public:
  explicit DeadlinePoller(std::chrono::milliseconds limit = std::chrono::milliseconds(200))
      : Poller(1 << 12, std::chrono::milliseconds(1)),
        end_(std::chrono::steady_clock::now() + limit) {}
  int PollKey() override { return std::chrono::steady_clock::now() >= end_ ? kStopKey : 0; }

 private:
  std::chrono::steady_clock::time_point end_;
};

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken invariant: abort so that libFuzzer keeps the input.
inline void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace tabulo::fuzz
