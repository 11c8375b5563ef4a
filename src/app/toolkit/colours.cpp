/*
 * Settles colours and hit tests by arithmetic alone: palette indices are brought into range, text
 * colours are chosen by contrast, and ColourGrid converts between palette entries and pixels. Cell
 * and EntryAt are inverse mappings over the same w and h, so a change to the cell layout has to be
 * made in both.
 */
#include "app/toolkit/colours.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/real.h"

namespace tabulo {

int PaletteIndex(int index) {
  return index >= 1 && index <= kWhiteIndex ? index : 0;
}

int RoleDrawIndex(int index, int background) {
  index = PaletteIndex(index);
  // Both sides go through PaletteIndex, so an invalid index counts as black here too: index 40 on
  // background 0 is drawn white.
  if (index != PaletteIndex(background)) return index;
  return index == 0 ? kWhiteIndex : 0;
}

namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xffffff;
constexpr double kReadableContrast = 4.5;

// The relative luminance of a 0x00BBGGRR colour, from its linearised sRGB parts.
double Luminance(uint32_t colour) {
  auto linear = [](uint32_t part) {
    double c = double(part & 0xff) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour) + 0.7152 * linear(colour >> 8) + 0.0722 * linear(colour >> 16);
}

double Contrast(uint32_t a, uint32_t b) {
  double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the divisor above zero; black against white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

uint32_t ContrastingInk(uint32_t fill, uint32_t ink) {
  if (Contrast(fill, ink) >= kReadableContrast) return ink;
  return Contrast(fill, kBlack) >= Contrast(fill, kWhite) ? kBlack : kWhite;
}

// At least one pixel each way, because EntryAt and OnBar divide by w and h.
ColourGrid::ColourGrid(int width, int height)
    : w(std::max(width / 11, 1)), h(std::max(height / 7, 1)) {}

// Entry 14 has i = 5 and j = 2, so its cell starts at (5w, 4h); EntryAt finds c = 5 and r = 2
// there and returns 14 again. The extra pixel at the right and bottom makes neighbouring cells
// overlap by one.
ColourGrid::Rect ColourGrid::Cell(int entry) const {
  if (entry == 0) return {w, 2 * h, 2 * w + 1, 3 * h + 1};
  int i = (entry - 1) % 9 + 1;
  int j = (entry - 1) / 9 + 1;
  return {i * w, (j + 2) * h, (i + 1) * w + 1, (j + 3) * h + 1};
}

ColourGrid::Rect ColourGrid::Bar() const {
  return {3 * w, h, 8 * w, 2 * h};
}

int ColourGrid::EntryAt(int x, int y) const {
  if (x < 0 || y < 0) return -1;
  int c = x / w;
  int r = y / h - 2;
  if (c < 1 || c > 9 || r < 0 || r > 3) return -1;
  if (r == 0) return c == 1 ? 0 : -1;
  return 9 * (r - 1) + c;
}

bool ColourGrid::OnBar(int x, int y) const {
  if (x < 0 || y < 0) return false;
  int c = x / w;
  return c >= 1 && c <= 8 && y / h == 1;
}

Status ColourFromParts(const std::string& red, const std::string& green, const std::string& blue,
                       uint32_t& colour) {
  int32_t parts[3] = {ParseInt(red), ParseInt(green), ParseInt(blue)};
  for (int32_t p : parts)
    if (p < 0 || p > 255) return kOutOfRange;
  // Red is the lowest byte: parts 255, 128, 0 give 255 + 32768 = 0x0080ff.
  colour = uint32_t(parts[0]) + 256u * uint32_t(parts[1]) + 65536u * uint32_t(parts[2]);
  return kOk;
}

}  // namespace tabulo
