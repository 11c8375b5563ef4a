/*
 * Checks the prompts that ask for a number or a text, with a scripted host that hands out queued
 * answers in place of a user. An empty entry in the queue acts as a cancelled dialog. The cases
 * look both at the returned code and at what is left in the caller's variable.
 */
#include "app/toolkit/ask_input.h"

#include <gtest/gtest.h>

#include "support/scripted_host.h"

namespace tabulo {
namespace {

TEST(AskNumber, ReadsTheLeadingIntegerAndChecksTheRange) {
  struct Case {
    const char* answer;
    int32_t low, high;
    int result;
    int32_t value;
  };
  // A refused answer is still stored: "abc" reads as 0 and "11" as 11, both outside 1..10.
  // "99999999999" does not fit an int32 and comes out as 2147483647, which the range accepts.
  const Case cases[] = {{"12x", 0, 2147483647, 0, 12},
                        {"abc", 1, 10, 17, 0},
                        {"  -3", -5, 5, 0, -3},
                        {"11", 1, 10, 17, 11},
                        {"99999999999", 0, 2147483647, 0, 2147483647}};
  for (const Case& c : cases) {
    test::ScriptedHost host;
    host.fieldAnswers.push_back({c.answer});
    int32_t value = 4;
    EXPECT_EQ(AskNumber(host, 5, 103, c.low, c.high, value, false), c.result) << c.answer;
    EXPECT_EQ(value, c.value) << c.answer;
  }
}

TEST(AskNumber, CancelKeepsTheValue) {
  test::ScriptedHost host;
  host.fieldAnswers.push_back({});
  int32_t value = 4;
  EXPECT_EQ(AskNumber(host, 5, 103, 0, 9, value, true), kAskNumberCancelled);
  EXPECT_EQ(value, 4);
}

TEST(AskNumber, RangePrompt) {
  EXPECT_EQ(NumberPrompt(105, 0, 15, true), "0 .. n\xfamero de decimais .. 15");
  EXPECT_EQ(NumberPrompt(105, 0, 15, false), "n\xfamero de decimais");
}

TEST(AskText, OkReplacesTheBufferAndCancelKeepsIt) {
  test::ScriptedHost host;
  host.fieldAnswers.push_back({"novo"});
  host.fieldAnswers.push_back({});
  std::string buffer = "velho";
  EXPECT_EQ(AskText(host, 5, 6, buffer, 257), kAnswerOk);
  EXPECT_EQ(buffer, "novo");
  EXPECT_EQ(AskText(host, 5, 6, buffer, 257), kAnswerCancel);
  EXPECT_EQ(buffer, "novo");
}

}  // namespace
}  // namespace tabulo
