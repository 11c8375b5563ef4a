#pragma once
#include <cstdint>
#include <string>

#include "core/status.h"

// Colour rules of the document windows and the geometry of the colour window, apart from any
// drawing. Colours are Windows values 0x00BBGGRR; palette indices run from 0 (black) through
// 1..26 (the letters) to 27 (white).
namespace tabulo {

inline constexpr int kWhiteIndex = 27;

// A palette index outside 1 to 27 reads as 0.
int PaletteIndex(int index);

// The index a role colour is drawn with on background `background`: its own, except that a
// colour equal to the background is drawn black, or white when the background is black.
int RoleDrawIndex(int index, int background);

// The text colour for an entry drawn on `fill` (the highlighted entry of the display windows):
// `ink` when it reads well there (a contrast ratio of at least 4.5 to 1 between the two
// luminances), else black or white, whichever contrasts more with the fill.
uint32_t ContrastingInk(uint32_t fill, uint32_t ink);

// The colour window's cells for a client area of `width` x `height` pixels: w = width / 11,
// h = height / 7.
struct ColourGrid {
  int w = 1, h = 1;
  ColourGrid(int width, int height);
  struct Rect {
    int left, top, right, bottom;
  };
  // The cell of palette entry 0..27.
  Rect Cell(int entry) const;
  // The bar that shows the role's current entry.
  Rect Bar() const;
  // The palette entry under (x, y), or -1.
  int EntryAt(int x, int y) const;
  // True on the bar.
  bool OnBar(int x, int y) const;
};

// True for the entries whose parts the RGB dialog edits (not black 0 nor white 27).
inline bool RgbEditable(int entry) {
  return entry != 0 && entry != kWhiteIndex;
}

// The colour value of three decimal parts: kOk, or kOutOfRange (colour untouched) when a part
// lies outside 0..255.
Status ColourFromParts(const std::string& red, const std::string& green, const std::string& blue,
                       uint32_t& colour);

}  // namespace tabulo
