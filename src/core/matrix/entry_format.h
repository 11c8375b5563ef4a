#pragma once
#include <string>

#include "core/matrix/matrix.h"

namespace tabulo {

// The bounds of a number format, for the format dialog and for what a file may set.
inline constexpr int kMaxDecimals = 15;
inline constexpr int kMaxFieldWidth = 60;

// How a matrix window shows its numbers; the same format drives the grid, the text export and
// the TeX export.
struct EntryFormat {
  int fieldWidth = 7;
  int decimals = 5;
  bool minusGlyphOn = false;
  char minusGlyph = '\x96';  // the en dash of CP1252
};

// The text of element `index` of m as the grid shows it: real and complex entries with
// FormatCplx cut at the field width, integers (numerators, and the denominator at index
// rows * cols) with BigToText in the field width; "-" becomes the glyph when the option is on.
std::string FormatEntry(const TMatData& m, int64_t index, const EntryFormat& format);

}  // namespace tabulo
