// Progress costs nothing between looks: it is kept, shown when the keyboard is next looked at,
// and at once when the work completes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/numbers/poller.h"

namespace tabulo {
namespace {

class Shown : public Poller {
 public:
  Shown() : Poller(3, std::chrono::nanoseconds(0)) {}
  int PollKey() override { return 0; }
  std::vector<std::pair<int64_t, int64_t>> shown;

 protected:
  void ShowProgress(int64_t done, int64_t total) override { shown.emplace_back(done, total); }
};

using Values = std::vector<std::pair<int64_t, int64_t>>;

TEST(PollerProgress, ShownAtTheLooksAndAtTheEndOnceEach) {
  Shown p;
  p.Poll(), p.Poll(), p.Poll();  // a look with nothing to show
  EXPECT_TRUE(p.shown.empty());
  p.Progress(1, 10);
  p.Progress(2, 10);
  p.Poll(), p.Poll();
  EXPECT_TRUE(p.shown.empty());
  p.Poll();  // the look shows the latest value
  EXPECT_EQ(p.shown, (Values{{2, 10}}));
  p.Poll(3), p.Poll(3);  // nothing new, nothing shown
  p.Progress(10, 10);    // complete: at once, and only once
  p.Poll(3);
  EXPECT_EQ(p.shown, (Values{{2, 10}, {10, 10}}));
  p.ClearProgress();
  p.Poll(3);
  p.Progress(10, 10);  // the same value for the next work is shown again
  EXPECT_EQ(p.shown, (Values{{2, 10}, {10, 10}, {10, 10}}));
}

}  // namespace
}  // namespace tabulo
