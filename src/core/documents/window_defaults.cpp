/*
 * Supplies the starting fonts, colours and palette of a document window. A table holds what
 * differs from one font slot to the next, and DefaultSettingsBlock combines it with the values the
 * slots share and with heights scaled to the screen.
 */
#include "core/documents/window_defaults.h"

namespace tabulo {
namespace {

constexpr uint8_t kAnsiCharSet = 0;
constexpr uint8_t kSymbolCharSet = 2;
constexpr uint8_t kFixedModern = 0x31;
constexpr uint8_t kVariablePitch = 2;
constexpr int16_t kDefaultColourIndex = 19;

struct SlotDefault {
  const char* face;
  int32_t points;
  uint8_t charSet;
  uint8_t pitchAndFamily;
};

// The position in this table is the slot number in the settings block, so reordering rows changes
// which font a slot gets.
constexpr SlotDefault kSlots[kFontSlots] = {
    {"Courier New", 12, kAnsiCharSet, kFixedModern},
    {"Symbol", 10, kSymbolCharSet, kFixedModern},
    {"Courier New", 10, kAnsiCharSet, kFixedModern},
    {"Courier New", 8, kAnsiCharSet, kFixedModern},
    {"Times", 12, kAnsiCharSet, kVariablePitch},
    {"Times", 10, kAnsiCharSet, kVariablePitch},
    {"Courier New", 10, kAnsiCharSet, kFixedModern},
    {"Courier New", 10, kAnsiCharSet, kFixedModern},
    {"Courier New", 10, kAnsiCharSet, kFixedModern},
    {"Courier New", 10, kAnsiCharSet, kFixedModern},
};

}  // namespace

const std::array<uint32_t, kPaletteSize>& DefaultPalette() {
  // Blue comes first in these values: 0xffde7e is blue 255, green 222, red 126.
  static const std::array<uint32_t, kPaletteSize> palette = {
      0x000000, 0xffde7e, 0xccccff, 0xde7eff, 0x7edeff, 0x7effde, 0xdeff7e,
      0xbfffff, 0xffbfff, 0xffffbf, 0xdeffff, 0xffdeff, 0xffffde, 0xd4deb1,
      0xded4b1, 0xdeb1d4, 0xb1ded4, 0xd4b1de, 0xb1d4de, 0xdef1bf, 0xf1debf,
      0xbff1de, 0xf1bfde, 0xbfdef1, 0xdebff1, 0xea96ff, 0xffea96, 0xffffff,
  };
  return palette;
}

// Adding 36, half the divisor, to the magnitude rounds halves away from zero; the sign is put back
// afterwards. 10 points at 96 pixels per inch give 960 + 36 = 996, divided by 72 is 13, so the
// height is -13.
int32_t FontHeightForPoints(int32_t points, int32_t pixelsPerInch) {
  const int64_t product = int64_t(points) * pixelsPerInch;
  const int64_t magnitude = ((product < 0 ? -product : product) + 36) / 72;
  return int32_t(product < 0 ? magnitude : -magnitude);
}

WindowSettingsBlock DefaultSettingsBlock(int32_t pixelsPerInch) {
  // The text colours are not set below: they stay at the zero they start with, which is black.
  WindowSettingsBlock block;
  for (int i = 0; i < kFontSlots; ++i) {
    const SlotDefault& d = kSlots[i];
    LogFontRecord& f = block.fonts[i];
    f.height = FontHeightForPoints(d.points, pixelsPerInch);
    f.weight = 400;
    f.charSet = d.charSet;
    f.outPrecision = 8;
    f.clipPrecision = 2;
    f.quality = 1;
    f.pitchAndFamily = d.pitchAndFamily;
    SetFaceName(f, d.face);
    block.pointSizes[i] = d.points;
  }
  block.colourIndices.fill(kDefaultColourIndex);
  block.palette = DefaultPalette();
  return block;
}

}  // namespace tabulo
