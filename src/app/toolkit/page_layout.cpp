/*
 * Does the arithmetic of printed text pages: LayoutPage turns printer metrics and margins into a
 * start point and a line count, and TakePageLines cuts the text into one page's lines. `pos`
 * carries the place in the text from one TakePageLines call to the next, and TextRemains tells
 * whether another page is due.
 */
#include "app/toolkit/page_layout.h"

#include <algorithm>
#include <cassert>

#include "core/documents/window_defaults.h"
#include "core/numbers/real.h"

namespace tabulo {

int32_t PrintFontHeight(int32_t points, int dpiY) {
  return FontHeightForPoints(points < 0 ? -points : points, dpiY);
}

PageFrame LayoutPage(const PrinterMetrics& printer, Real leftMargin, Real topMargin,
                     int lineHeight) {
  leftMargin = std::max(leftMargin, kMinimumMargin);
  topMargin = std::max(topMargin, kMinimumMargin);
  PageFrame frame;
  // The printable area's offset is taken off: at 300 dpi, a 1 inch margin and an offset of 50 give
  // x = 250.
  frame.x = RoundToInt(printer.dpiX * leftMargin) - printer.offsetX;
  frame.y = RoundToInt(printer.dpiY * topMargin) - printer.offsetY;
  Real widthInches = printer.widthMm * 0.03937007874015748L;
  // A 210 mm page is about 8.27 inches wide, so a 1 inch top margin leaves 9 inches: 2700 pixels
  // at 300 dpi, or 54 lines of 50 pixels.
  Real usable = (widthInches > 9 ? 7.5L : 10.0L) - topMargin;
  int lines = lineHeight > 0 ? RoundToInt(printer.dpiY * usable) / lineHeight : 1;
  frame.linesPerPage = std::max(lines, 1);
  return frame;
}

bool TextRemains(std::string_view text, size_t pos) {
  return pos < text.size() && text[pos] != '\0';
}

std::vector<std::string> TakePageLines(std::string_view text, size_t& pos, int linesPerPage) {
  assert(linesPerPage >= 1);
  std::vector<std::string> lines;
  std::string line;
  while (int(lines.size()) < linesPerPage) {
    if (!TextRemains(text, pos)) {
      // Pushed even when empty, so text ending in a line break yields a blank last line if the
      // page has room.
      lines.push_back(line);
      break;
    }
    char c = text[pos++];
    if (c == '\f') {
      lines.push_back(line);
      break;
    }
    if (c == '\r') {
      lines.push_back(line);
      line.clear();
      // Skipped even when this line fills the page, so the next page does not begin with the line
      // feed.
      if (TextRemains(text, pos)) ++pos;
      continue;
    }
    if (line.size() == kPrintLineMax) {  // wrapped, so the line buffer never overflows
      lines.push_back(line);
      line.clear();
      if (int(lines.size()) == linesPerPage) {
        // `c` was already read but belongs to the next page, so it is put back.
        --pos;
        break;
      }
    }
    line += c;
  }
  return lines;
}

}  // namespace tabulo
