#pragma once
#include <cstdint>

#include "core/documents/byte_buffer.h"

// The 80-byte window header that opens every matrix file and every window settings file.
namespace tabulo {

inline constexpr int32_t kMatrixFileKind = 441;
inline constexpr int32_t kWindowVersion = 2;
inline constexpr int32_t kPaletteSize = 28;
inline constexpr int32_t kPaletteMarker1 = 19451947;  // 0x128d02b
inline constexpr int32_t kPaletteMarker2 = 19471945;  // 0x1291e49
inline constexpr size_t kWindowHeaderBytes = 80;
// Print value 4 when the file stores 0: minus one centimetre in inches.
inline constexpr Real kDefaultPrintValue4 = -0.39370078740157477L;

// Where a window stands: its rectangle in pixels (the normal one while maximised) and whether it
// is maximised. The window header and the frame's settings file store it.
struct WindowPlacement {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool maximised = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The print values every document window carries: lengths in inches (value 2 the left margin,
// value 3 the top margin). Exactly one of values[0] and values[3] is negative: values[3] when the
// margins dialog's first radio button was chosen, values[0] otherwise. The defaults are a text
// window's; a matrix window turns option 1 on (it draws a line round its client area).
struct PrintSettings {
  Real values[4] = {3, 1, 1, kDefaultPrintValue4};
  bool option1 = false;
  bool option2 = false;
};

// The print settings of a new matrix window.
inline constexpr PrintSettings kMatrixWindowPrint{{3, 1, 1, kDefaultPrintValue4}, true, false};

// The fields of the header as a document window holds them; the defaults are what a matrix
// window writes. Print values are stored in hundredths of an inch.
struct WindowFileHeader {
  int32_t fileKind = kMatrixFileKind;
  int32_t version = kWindowVersion;
  WindowPlacement placement;
  bool colourEditsCount = true;
  // Colours in the palette section as read; the writer always writes kPaletteSize.
  int32_t paletteLength = kPaletteSize;
  PrintSettings print = kMatrixWindowPrint;
  int32_t paletteMarker1 = kPaletteMarker1;
  int32_t paletteMarker2 = kPaletteMarker2;
  int32_t extraTableFlag = 1;
};

// Appends the 80 bytes of h (palette length kPaletteSize, the constants 10 and 15).
void EncodeWindowHeader(const WindowFileHeader& h, ByteWriter& out);
// Reads 80 bytes into h without judging them; false (h untouched) when fewer remain.
bool DecodeWindowHeader(ByteReader& in, WindowFileHeader& h);

// True when a window of `fileKind` and `version` accepts a file with header h: same file kind,
// and a stored version that is neither 0 nor above the window's.
bool HeaderAccepted(const WindowFileHeader& h, int32_t fileKind, int32_t version);
// True when both palette markers hold their written values, so the stored palette applies.
bool PaletteMarkersValid(const WindowFileHeader& h);

// The placement rule for a stored rectangle: left and top not negative, at least 120 x 72
// pixels, and inside the screen.
bool RectFitsScreen(int32_t left, int32_t top, int32_t width, int32_t height, int32_t screenWidth,
                    int32_t screenHeight);
bool PlacementFitsScreen(const WindowPlacement& p, int32_t screenWidth, int32_t screenHeight);

}  // namespace tabulo
