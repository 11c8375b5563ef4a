#pragma once
#include <array>
#include <cstdint>

#include "core/documents/settings_block.h"

// The settings every document window starts with before a file says otherwise.
namespace tabulo {

// The 28 colours: 0 black, 1 to 26 one per letter A to Z, 27 white.
const std::array<uint32_t, kPaletteSize>& DefaultPalette();

// The font height of a description for `points` on a screen of `pixelsPerInch` vertical pixels
// per inch: -(points * pixelsPerInch / 72), rounded half away from zero as MulDiv does.
int32_t FontHeightForPoints(int32_t points, int32_t pixelsPerInch);

// The ten default font slots ("Courier New" 12, "Symbol" 10, "Courier New" 10 and 8, "Times"
// 12 and 10, then "Courier New" 10), black text, every colour role on index 19, and the
// default palette.
WindowSettingsBlock DefaultSettingsBlock(int32_t pixelsPerInch);

}  // namespace tabulo
