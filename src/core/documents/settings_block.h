#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/documents/byte_buffer.h"
#include "core/documents/window_header.h"

// The settings block behind the window header: fonts, text colours, colour roles and palette
// of a document window, as plain data the application fills.
namespace tabulo {

inline constexpr int kFontSlots = 10;
inline constexpr int kColourRoles = 15;
inline constexpr size_t kLogFontBytes = 60;
inline constexpr size_t kFaceNameBytes = 32;
inline constexpr size_t kUnusedRecordBytes = 4 * 17;
// The longest palette section a file may announce: the program writes kPaletteSize colours, and
// a longer count would only make the reader take in bytes that mean nothing.
inline constexpr int32_t kMaxPaletteLength = 256;

// A font description in the 60-byte layout of the Windows LOGFONTA record. The face name is
// kept as its 32 raw bytes, so a record read from a file is written back unchanged.
struct LogFontRecord {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::array<char, kFaceNameBytes> faceName{};
  friend bool operator==(const LogFontRecord&, const LogFontRecord&) = default;
};

// The face name up to its first zero byte.
std::string FaceName(const LogFontRecord& font);
// Sets the face name, cut to 31 bytes, the rest of the field zero.
void SetFaceName(LogFontRecord& font, std::string_view name);

// Colours are Windows colour values 0x00BBGGRR.
struct WindowSettingsBlock {
  std::array<int32_t, kFontSlots> pointSizes{};
  std::array<LogFontRecord, kFontSlots> fonts{};
  std::array<uint32_t, kFontSlots> textColours{};
  std::array<int16_t, kColourRoles> colourIndices{};
  std::array<uint32_t, kPaletteSize> palette{};
  friend bool operator==(const WindowSettingsBlock&, const WindowSettingsBlock&) = default;
};

// Appends the block: 890 bytes, the four unused records as zeros, all 28 palette colours.
void EncodeSettingsBlock(const WindowSettingsBlock& block, ByteWriter& out);

// Reads a block whose palette section holds paletteLength colours. All are read; the first
// min(paletteLength, 28) replace block.palette only when takePalette, otherwise block.palette
// stays. False, block untouched, when paletteLength is negative or above kMaxPaletteLength, or
// the bytes run out.
bool DecodeSettingsBlock(ByteReader& in, int32_t paletteLength, bool takePalette,
                         WindowSettingsBlock& block);

// Reads the window header and settings block that open matrix and settings files, for a
// window of `fileKind` and `version`; block.palette holds the window's current palette on entry
// and is replaced only when the palette markers are valid. False, outputs untouched, when the
// header is refused or the bytes run out.
// The length of the window header and settings block that `header`, the first 80 bytes of a
// file, announces; false when fewer bytes are given or the palette length is refused.
bool WindowPrefixBytes(std::string_view header, size_t& length);

bool DecodeWindowPrefix(ByteReader& in, int32_t fileKind, int32_t version, WindowFileHeader& header,
                        WindowSettingsBlock& block);

}  // namespace tabulo
