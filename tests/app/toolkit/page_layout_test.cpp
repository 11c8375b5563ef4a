/*
 * Checks where a printed page begins, how many lines it holds, and how a text is cut into pages.
 * LayoutPage works from the printer's measures and margins in inches; TakePageLines then moves one
 * shared position through the text until TextRemains finds nothing left.
 */
#include "app/toolkit/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulo {
namespace {

TEST(PageLayout, UsableHeightDependsOnPageWidth) {
  PrinterMetrics portrait{600, 600, 20, 30, 210};
  PageFrame p = LayoutPage(portrait, 1, 1, 100);
  // One inch is 600 units here, less the printer's own offset of 20 across and 30 down.
  EXPECT_EQ(p.x, 600 - 20);
  EXPECT_EQ(p.y, 600 - 30);
  EXPECT_EQ(p.linesPerPage, 600 * 9 / 100);  // 10 inches less the top margin
  PrinterMetrics landscape{600, 600, 0, 0, 297};
  EXPECT_EQ(LayoutPage(landscape, 1, 1, 100).linesPerPage, 600 * 65 / 1000);  // 7.5 - 1
}

TEST(PageLayout, MarginsAreAtLeastAQuarterInch) {
  PrinterMetrics printer{100, 100, 0, 0, 210};
  PageFrame p = LayoutPage(printer, 0.1L, 0, 10);
  EXPECT_EQ(p.x, 25);
  EXPECT_EQ(p.y, 25);
  // 10 inches less the raised quarter inch is 975 units, which gives 97 whole lines.
  EXPECT_EQ(p.linesPerPage, 975 / 10);
}

TEST(PageLayout, EveryPageTakesAtLeastOneLine) {
  PrinterMetrics printer{100, 100, 0, 0, 210};
  // A 12 inch top margin exceeds the usable height, yet the count stays at 1.
  EXPECT_EQ(LayoutPage(printer, 1, 12, 10).linesPerPage, 1);
}

std::vector<std::vector<std::string>> Pages(std::string_view text, int linesPerPage) {
  std::vector<std::vector<std::string>> pages;
  size_t pos = 0;
  while (TextRemains(text, pos)) pages.push_back(TakePageLines(text, pos, linesPerPage));
  return pages;
}

TEST(PageLayout, LineAndPageBreaks) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Pages("ab\r\ncd", 10), (std::vector<Lines>{{"ab", "cd"}}));
  EXPECT_EQ(Pages("ab\fcd", 10), (std::vector<Lines>{{"ab"}, {"cd"}}));
  EXPECT_EQ(Pages("a\r\nb\r\nc", 2), (std::vector<Lines>{{"a", "b"}, {"c"}}));
  // A lone line feed stays inside the line, and the zero ends the text before "zz".
  EXPECT_EQ(Pages(std::string_view("a\nb\0zz", 6), 5), (std::vector<Lines>{{"a\nb"}}));
  EXPECT_EQ(Pages("a\r", 5), (std::vector<Lines>{{"a", ""}}));
}

TEST(PageLayout, LongLinesWrapAtTheLineBuffer) {
  std::string text(kPrintLineMax * 2 + 5, 'x');
  auto pages = Pages(text + "\r\nend", 100);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].size(), 4u);
  EXPECT_EQ(pages[0][0].size(), kPrintLineMax);
  EXPECT_EQ(pages[0][2], "xxxxx");
  EXPECT_EQ(pages[0][3], "end");
  // A wrap that fills the page leaves the rest for the next one.
  auto two = Pages(std::string(kPrintLineMax + 3, 'y'), 1);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1][0], "yyy");
}

}  // namespace
}  // namespace tabulo
