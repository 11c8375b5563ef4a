/*
 * Converts the window header between its struct and twenty 32-bit integers, and holds the tests
 * that decide whether a decoded header, its palette and its window rectangle may be used. Decoding
 * passes no judgement, so callers apply those tests themselves.
 */
#include "core/documents/window_header.h"

#include "core/numbers/real.h"

namespace tabulo {
namespace {

// The file keeps the print values in the order 4, 1, 2, 3.
constexpr int kPrintOrder[4] = {3, 0, 1, 2};

}  // namespace

void EncodeWindowHeader(const WindowFileHeader& h, ByteWriter& out) {
  out.Int32(h.fileKind);
  out.Int32(h.version);
  const WindowPlacement& p = h.placement;
  out.Int32(p.left);
  out.Int32(p.top);
  out.Int32(p.width);
  out.Int32(p.height);
  out.Int32(p.maximised ? 1 : 0);
  out.Int32(h.colourEditsCount ? 1 : 0);
  out.Int32(kPaletteSize);
  // Fractions of a hundredth are lost here: the default -0.3937 is stored as -39 and read back as
  // -0.39.
  for (int slot : kPrintOrder) out.Int32(RoundToInt(100 * h.print.values[slot]));
  out.Int32(h.print.option1 ? 1 : 0);
  out.Int32(h.print.option2 ? 1 : 0);
  out.Int32(10);
  out.Int32(15);
  out.Int32(h.paletteMarker1);
  out.Int32(h.paletteMarker2);
  out.Int32(h.extraTableFlag);
}

bool DecodeWindowHeader(ByteReader& in, WindowFileHeader& h) {
  int32_t v[20];
  // Checking the length once up front keeps h untouched on failure and lets the reads below go
  // unchecked.
  if (in.remaining() < kWindowHeaderBytes) return false;
  for (int32_t& x : v) in.Int32(x);
  h.fileKind = v[0];
  h.version = v[1];
  h.placement = {v[2], v[3], v[4], v[5], v[6] != 0};
  h.colourEditsCount = v[7] != 0;
  h.paletteLength = v[8];
  // Undoes the order of the writer: v[9] goes to values[3], v[10] to values[0].
  for (int i = 0; i < 4; ++i) h.print.values[kPrintOrder[i]] = v[9 + i] * 0.01L;
  // Must follow the loop, which has just set values[3] to 0 in this case.
  if (v[9] == 0) h.print.values[3] = kDefaultPrintValue4;
  h.print.option1 = v[13] != 0;
  h.print.option2 = v[14] != 0;
  h.paletteMarker1 = v[17];
  h.paletteMarker2 = v[18];
  h.extraTableFlag = v[19];
  return true;
}

bool HeaderAccepted(const WindowFileHeader& h, int32_t fileKind, int32_t version) {
  return h.fileKind == fileKind && h.version != 0 && h.version <= version;
}

bool PaletteMarkersValid(const WindowFileHeader& h) {
  return h.paletteMarker1 == kPaletteMarker1 && h.paletteMarker2 == kPaletteMarker2;
}

bool RectFitsScreen(int32_t left, int32_t top, int32_t width, int32_t height, int32_t screenWidth,
                    int32_t screenHeight) {
  // The sums are 64-bit because a stored left and width near the int32 limit would overflow. On a
  // screen 800 wide, a width of 120 fits at left 680 but not at 681.
  return left >= 0 && top >= 0 && height >= 72 && width >= 120 &&
         int64_t(left) + width <= screenWidth && int64_t(top) + height <= screenHeight;
}

bool PlacementFitsScreen(const WindowPlacement& p, int32_t screenWidth, int32_t screenHeight) {
  return RectFitsScreen(p.left, p.top, p.width, p.height, screenWidth, screenHeight);
}

}  // namespace tabulo
