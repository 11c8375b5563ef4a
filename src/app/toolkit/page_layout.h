#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/cplx.h"

// The page arithmetic of text printing, apart from any printer: where a page's text starts, how
// many lines it holds, and which lines of the text go on it.
namespace tabulo {

// The longest line a page prints; longer lines go on as further lines.
inline constexpr size_t kPrintLineMax = 258;
// Margins below a quarter inch are raised to it.
inline constexpr Real kMinimumMargin = 0.25L;

struct PrinterMetrics {
  int dpiX = 72, dpiY = 72;      // pixels per inch
  int offsetX = 0, offsetY = 0;  // physical offsets of the printable area, in pixels
  Real widthMm = 210;            // page width
};

struct PageFrame {
  int x = 0, y = 0;      // where the first line starts, in device pixels
  int linesPerPage = 1;  // at least one, so every page moves the text on
};

// The font height (negative, as a description holds it) for `points` at `dpiY`.
int32_t PrintFontHeight(int32_t points, int dpiY);

// The first line's position and the lines per page for line height `lineHeight` pixels: the
// usable height is 7.5 inches on pages wider than 9 inches, else 10 inches, less the top margin.
PageFrame LayoutPage(const PrinterMetrics& printer, Real leftMargin, Real topMargin,
                     int lineHeight);

// The lines of the page that starts at `pos`, which moves to where the next page starts. A zero
// byte or the end of the text ends the text; a form feed ends the line and the page; a carriage
// return ends the line and skips the character after it; the page also ends after
// `linesPerPage` lines.
std::vector<std::string> TakePageLines(std::string_view text, size_t& pos, int linesPerPage);

// True while text remains at `pos`.
bool TextRemains(std::string_view text, size_t pos);

}  // namespace tabulo
