#include "app/toolkit/text_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabulo {
namespace {

// Runs successive searches the way F3 does: each starts at the previous match (or at the caret
// the failed search left at 0).
std::vector<int64_t> Searches(std::string_view text, std::string_view pattern, int count,
                              bool caseSensitive = false) {
  std::vector<int64_t> found;
  bool restart = true;
  int64_t caret = 0;
  for (int i = 0; i < count; ++i) {
    int64_t at = SearchText(text, pattern, caret, caseSensitive, restart);
    found.push_back(at);
    caret = at < 0 ? 0 : at;
  }
  return found;
}

TEST(TextSearch, StepsThroughMatchesThenRestarts) {
  struct Case {
    const char* text;
    const char* pattern;
    std::vector<int64_t> expected;
  };
  const Case cases[] = {
      {"x abc y abc z", "abc", {2, 8, -1, 2}},
      {"aaaa", "aa", {0, 1, 2, -1, 0}},  // overlapping matches
      {"abc", "abc", {0, -1, 0}},        // a match ending at the end of the text
      {"abc", "abcd", {-1, -1}},
      {"xABCx", "abc", {1}},  // case ignored
  };
  for (const Case& c : cases)
    EXPECT_EQ(Searches(c.text, c.pattern, int(c.expected.size())), c.expected) << c.text;
}

TEST(TextSearch, CaseSensitiveSearchIsExact) {
  EXPECT_EQ(Searches("ABC abc", "abc", 2, true), (std::vector<int64_t>{4, -1}));
}

TEST(TextSearch, EmptyPatternLeavesTheMark) {
  bool restart = false;
  EXPECT_EQ(SearchText("abc", "", 0, false, restart), -1);
  EXPECT_FALSE(restart);
}

TEST(TextSearch, SearchStartsAfterTheCaretWithoutTheMark) {
  bool restart = false;
  EXPECT_EQ(SearchText("abcabc", "abc", 0, false, restart), 3);
}

TEST(TextSearch, FoldsCp1252Letters) {
  EXPECT_TRUE(Cp1252EqualIgnoringCase("A\xc7\xc3O", "a\xe7\xe3o"));  // AÇÃO / ação
  EXPECT_FALSE(Cp1252EqualIgnoringCase("\xd7", "\xf7"));             // × and ÷ are no pair
}

}  // namespace
}  // namespace tabulo
