// The share done and the time left, from given moments.
#include <gtest/gtest.h>

#include "app/toolkit/work_progress.h"

namespace tabulo {
namespace {

TEST(WorkProgress, EstimatesTheTimeLeftFromThePaceSoFar) {
  WorkProgress p;
  EXPECT_FALSE(p.known());
  EXPECT_EQ(p.Text(), "0%");
  p.Add(10, 100, 100.0);  // the first value starts the clock of this part
  EXPECT_TRUE(p.known());
  EXPECT_EQ(p.Percent(), 10);
  EXPECT_LT(p.SecondsLeft(), 0);
  p.Add(12, 100, 100.2);  // too soon to tell
  EXPECT_LT(p.SecondsLeft(), 0);
  EXPECT_EQ(p.Text(), "12%");
  p.Add(30, 100, 104.0);  // 20 units in 4 s: 70 more take 14 s
  EXPECT_DOUBLE_EQ(p.SecondsLeft(), 14.0);
  EXPECT_EQ(p.Text(), "30% - faltam cerca de 15 s");
  p.Add(999, 1000, 150.0);
  EXPECT_EQ(p.Percent(), 99);  // 100 only when done
  p.Add(1000, 1000, 151.0);
  EXPECT_EQ(p.Percent(), 100);
  EXPECT_EQ(p.SecondsLeft(), 0);
}

TEST(WorkProgress, ANewTotalOrFewerUnitsStartAfresh) {
  WorkProgress p;
  p.Add(0, 10, 0.0);
  p.Add(5, 10, 50.0);  // slow first part
  EXPECT_DOUBLE_EQ(p.SecondsLeft(), 50.0);
  p.Add(1, 10, 51.0);  // the next part, fewer units done
  p.Add(6, 10, 52.0);
  EXPECT_DOUBLE_EQ(p.SecondsLeft(), 4 * 1.0 / 5);
  p.Add(0, 4, 60.0);  // another total
  p.Add(2, 4, 61.0);
  EXPECT_DOUBLE_EQ(p.SecondsLeft(), 1.0);
  p.Clear();
  EXPECT_FALSE(p.known());
  p.Add(3, 0, 70.0);  // no total is no progress
  EXPECT_FALSE(p.known());
}

TEST(WorkProgress, TimeLeftInWordsRoundsUp) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0.2, "faltam cerca de 5 s"},       {5.0, "faltam cerca de 5 s"},
               {5.1, "faltam cerca de 10 s"},      {59.5, "faltam cerca de 1 min"},
               {60.5, "faltam cerca de 2 min"},    {600.0, "faltam cerca de 10 min"},
               {7200.0, "faltam cerca de 120 min"}};
  for (const Case& c : cases) EXPECT_EQ(TimeLeftText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace tabulo
