/*
 * Converts window settings between their byte layout and WindowSettingsBlock. EncodeSettingsBlock
 * and DecodeSettingsBlock go through the fields in the same order, so a change to one needs the
 * same change in the other and in kFixedBlockBytes. DecodeWindowPrefix reads a header and then its
 * block, while WindowPrefixBytes works out the length of both from the header alone.
 */
#include "core/documents/settings_block.h"

#include <algorithm>

namespace tabulo {
namespace {

void EncodeFont(const LogFontRecord& f, ByteWriter& out) {
  for (int32_t v : {f.height, f.width, f.escapement, f.orientation, f.weight}) out.Int32(v);
  for (uint8_t v : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                    f.quality, f.pitchAndFamily})
    out.Byte(v);
  out.Bytes(std::string_view(f.faceName.data(), f.faceName.size()));
}

// The caller has checked that 60 bytes remain.
void DecodeFont(ByteReader& in, LogFontRecord& f) {
  // The five 32-bit numbers take 20 bytes and the eight single ones 8, which leaves 32 of the 60
  // for the face name.
  for (int32_t* v : {&f.height, &f.width, &f.escapement, &f.orientation, &f.weight}) in.Int32(*v);
  for (uint8_t* v : {&f.italic, &f.underline, &f.strikeOut, &f.charSet, &f.outPrecision,
                     &f.clipPrecision, &f.quality, &f.pitchAndFamily})
    in.Byte(*v);
  std::string_view face;
  in.Bytes(kFaceNameBytes, face);
  std::copy(face.begin(), face.end(), f.faceName.begin());
}

// 4 * kFontSlots stands twice, for the point sizes and for the text colours. The palette is left
// out, as its length varies with the header.
constexpr size_t kFixedBlockBytes = 4 * kFontSlots + kLogFontBytes * kFontSlots + 4 * kFontSlots +
                                    kUnusedRecordBytes + 2 * kColourRoles;

}  // namespace

std::string FaceName(const LogFontRecord& font) {
  // A name that fills the whole array has no zero; find then gives the end and all bytes are
  // taken.
  const auto end = std::find(font.faceName.begin(), font.faceName.end(), '\0');
  return std::string(font.faceName.begin(), end);
}

void SetFaceName(LogFontRecord& font, std::string_view name) {
  font.faceName.fill('\0');
  // At most kFaceNameBytes - 1 bytes are copied, so a longer name is cut and the last byte stays
  // zero.
  const size_t n = std::min(name.size(), kFaceNameBytes - 1);
  std::copy(name.begin(), name.begin() + n, font.faceName.begin());
}

void EncodeSettingsBlock(const WindowSettingsBlock& block, ByteWriter& out) {
  for (int32_t v : block.pointSizes) out.Int32(v);
  for (const LogFontRecord& f : block.fonts) EncodeFont(f, out);
  for (uint32_t v : block.textColours) out.Int32(int32_t(v));
  out.Zeros(kUnusedRecordBytes);
  for (int16_t v : block.colourIndices) out.Int16(v);
  for (uint32_t v : block.palette) out.Int32(int32_t(v));
}

bool DecodeSettingsBlock(ByteReader& in, int32_t paletteLength, bool takePalette,
                         WindowSettingsBlock& block) {
  // The range is tested before the cast below, where a negative length would become a huge size_t.
  if (paletteLength < 0 || paletteLength > kMaxPaletteLength) return false;
  if (in.remaining() < kFixedBlockBytes + 4 * size_t(paletteLength)) return false;
  // The work is done on a copy of block, so palette entries that are not taken keep their present
  // values.
  WindowSettingsBlock read = block;
  for (int32_t& v : read.pointSizes) in.Int32(v);
  for (LogFontRecord& f : read.fonts) DecodeFont(in, f);
  for (uint32_t& v : read.textColours) {
    int32_t x = 0;
    in.Int32(x);
    v = uint32_t(x);
  }
  in.Skip(kUnusedRecordBytes);
  for (int16_t& v : read.colourIndices) in.Int16(v);
  for (int32_t i = 0; i < paletteLength; ++i) {
    int32_t x = 0;
    in.Int32(x);
    // Each entry is read even when it is not taken, so that the reader ends behind the block.
    if (takePalette && i < kPaletteSize) read.palette[i] = uint32_t(x);
  }
  block = read;
  return true;
}

bool WindowPrefixBytes(std::string_view header, size_t& length) {
  ByteReader in(header);
  WindowFileHeader h;
  if (!DecodeWindowHeader(in, h) || h.paletteLength < 0 || h.paletteLength > kMaxPaletteLength)
    return false;
  length = kWindowHeaderBytes + kFixedBlockBytes + 4 * size_t(h.paletteLength);
  return true;
}

bool DecodeWindowPrefix(ByteReader& in, int32_t fileKind, int32_t version, WindowFileHeader& header,
                        WindowSettingsBlock& block) {
  WindowFileHeader h;
  if (!DecodeWindowHeader(in, h) || !HeaderAccepted(h, fileKind, version)) return false;
  if (!DecodeSettingsBlock(in, h.paletteLength, PaletteMarkersValid(h), block)) return false;
  header = h;
  return true;
}

}  // namespace tabulo
