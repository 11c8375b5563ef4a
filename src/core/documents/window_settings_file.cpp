/*
 * Stores a window's settings as one binary record: header, settings block, one or two groups of
 * tables, then a fixed-size name field. Writing encodes everything in memory before touching the
 * disk. Reading first uses the header to limit the file's length, then decodes into a copy, so the
 * caller's settings change only when every part was read. The header's extraTableFlag decides in
 * both directions whether the second group is present.
 */
#include "core/documents/window_settings_file.h"

#include <algorithm>
#include <new>

#include "core/documents/byte_buffer.h"
#include "core/documents/extended_bytes.h"
#include "core/documents/file_io.h"
#include "core/documents/settings_folder.h"

namespace tabulo {
namespace {

// The order of integers, reals and bytes is the file layout, and DecodeTables must follow it
// exactly.
void EncodeTables(const SettingsTables& t, ByteWriter& w) {
  for (const auto& table : t.ints)
    for (int32_t v : table) w.Int32(v);
  for (const auto& table : t.reals)
    for (Real v : table) w.Extended(v);
  for (const auto& table : t.bytes)
    for (uint8_t v : table) w.Byte(v);
}

// A failure leaves t partly overwritten, so callers should pass a scratch copy.
bool DecodeTables(ByteReader& in, SettingsTables& t) {
  for (auto& table : t.ints)
    for (int32_t& v : table)
      if (!in.Int32(v)) return false;
  for (auto& table : t.reals)
    for (Real& v : table)
      if (!in.Extended(v)) return false;
  for (auto& table : t.bytes)
    for (uint8_t& v : table)
      if (!in.Byte(v)) return false;
  return true;
}

// One group of tables: three of int32, three of extended reals, three of bytes.
constexpr size_t kTableGroupBytes = 3 * kTableSlots * (4 + size_t(kExtendedBytes) + 1);

// Reads the file only when it is no longer than the largest one its header allows: window
// header, settings block, one group of tables or two, and the second file's name.
bool ReadSettingsBytes(const std::string& path, std::string& bytes) {
  // Only the 80 header bytes are read at first; they announce the prefix length, from which the
  // limit for the rest follows.
  InputFile file;
  size_t prefix = 0;
  if (file.Open(path) != kOk || !file.ReadTo(bytes, kWindowHeaderBytes) ||
      !WindowPrefixBytes(bytes, prefix))
    return false;
  ByteReader in(bytes);
  WindowFileHeader h;
  // The result can be ignored: WindowPrefixBytes has already refused anything shorter than a
  // header.
  DecodeWindowHeader(in, h);
  const size_t largest =
      prefix + kTableGroupBytes * (h.extraTableFlag > 0 ? 2 : 1) + kSecondFileBytes;
  // This is only an upper limit. A file that is too short passes here and fails later in
  // DecodeWindowSettings.
  return file.size() <= largest && file.ReadRest(bytes, largest);
}

}  // namespace

// Packs the values into the first integer table: the delay in slot 0, the count in slot 1, the
// values from slot 2 on, and zeros in the remaining slots.
void SetWindowValues(SettingsTables& tables, int32_t delay,
                     const std::array<int16_t, kWindowValueCount>& values) {
  auto& table = tables.ints[0];
  table.fill(0);
  table[0] = delay;
  table[1] = kWindowValueCount;
  std::copy(values.begin(), values.end(), table.begin() + 2);
}

// The stored count in slot 1 is not consulted; kWindowValueCount values are taken whatever it
// says, each narrowed to 16 bits.
void GetWindowValues(const SettingsTables& tables, int32_t& delay,
                     std::array<int16_t, kWindowValueCount>& values) {
  const auto& table = tables.ints[0];
  delay = table[0];
  for (int i = 0; i < kWindowValueCount; ++i) values[i] = int16_t(table[2 + i]);
}

Status EncodeWindowSettings(const WindowSettingsFile& s, std::string& out) try {
  std::string bytes;
  ByteWriter w(bytes);
  EncodeWindowHeader(s.header, w);
  EncodeSettingsBlock(s.settings, w);
  EncodeTables(s.first, w);
  if (s.header.extraTableFlag > 0) EncodeTables(s.second, w);
  w.Bytes(std::string_view(s.secondFile.data(), s.secondFile.size()));
  out = std::move(bytes);
  return kOk;
} catch (const std::bad_alloc&) {
  return kNoMemory;
}

bool DecodeWindowSettings(std::string_view bytes, int32_t fileKind, int32_t version,
                          WindowSettingsFile& out) {
  // Starting from out matters: its palette is kept when the file's palette markers are invalid,
  // and its second group of tables is kept when the file has none.
  WindowSettingsFile s = out;
  ByteReader in(bytes);
  if (!DecodeWindowPrefix(in, fileKind, version, s.header, s.settings)) return false;
  if (!DecodeTables(in, s.first)) return false;
  if (s.header.extraTableFlag > 0 && !DecodeTables(in, s.second)) return false;
  std::string_view name;
  // The name field must be there in full; bytes after it are not examined.
  if (!in.Bytes(kSecondFileBytes, name)) return false;
  std::copy(name.begin(), name.end(), s.secondFile.begin());
  out = s;
  return true;
}

bool WriteWindowSettings(const std::string& folder, const std::string& name,
                         const WindowSettingsFile& s) try {
  std::string bytes;
  // The folder is created only after encoding has succeeded, so a memory failure there leaves no
  // empty folder behind.
  return EncodeWindowSettings(s, bytes) == kOk && EnsureFolder(folder) &&
         SaveFileSafely(SettingsPath(folder, name), bytes);
} catch (const std::bad_alloc&) {
  return false;
}

// A missing file, an overlong one, a refused header and a lack of memory all give the same false,
// with out unchanged.
bool ReadWindowSettings(const std::string& folder, const std::string& name, int32_t fileKind,
                        int32_t version, WindowSettingsFile& out) try {
  std::string bytes;
  return ReadSettingsBytes(SettingsPath(folder, name), bytes) &&
         DecodeWindowSettings(bytes, fileKind, version, out);
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace tabulo
