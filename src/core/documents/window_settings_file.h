#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/documents/settings_block.h"
#include "core/documents/window_header.h"
#include "core/status.h"

// The settings file of a document window ("tabu.ini" for matrix windows): window header and
// settings block, eighteen tables of 21 slots, and the 256-byte name of a second file.
namespace tabulo {

inline constexpr const char* kMatrixSettingsName = "tabu.ini";
inline constexpr int kTableSlots = 21;
inline constexpr size_t kSecondFileBytes = 256;
inline constexpr int kWindowValueCount = 10;

// One group of nine tables: three of int32, three of extended reals, three of bytes. The
// window only stores them, except that the first int32 table carries the delay (slot 0), the
// count 10 (slot 1) and the ten window values (slots 2 to 11).
struct SettingsTables {
  std::array<std::array<int32_t, kTableSlots>, 3> ints{};
  std::array<std::array<Real, kTableSlots>, 3> reals{};
  std::array<std::array<uint8_t, kTableSlots>, 3> bytes{};
  friend bool operator==(const SettingsTables&, const SettingsTables&) = default;
};

// The ten int16 values every document window starts with.
inline constexpr std::array<int16_t, kWindowValueCount> kDefaultWindowValues = {24, 6,  7, 0,  10,
                                                                                8,  13, 2, 14, 17};

struct WindowSettingsFile {
  WindowFileHeader header;
  WindowSettingsBlock settings;
  SettingsTables first;
  // Written, and read back, only when header.extraTableFlag > 0.
  SettingsTables second;
  std::array<char, kSecondFileBytes> secondFile{};
};

// Puts the delay and the window values into the first int32 table: slot 0 the delay, slot 1
// the count 10, slots 2 to 11 the values, every other slot 0.
void SetWindowValues(SettingsTables& tables, int32_t delay,
                     const std::array<int16_t, kWindowValueCount>& values);
// Takes them back (each value cut to its low 16 bits).
void GetWindowValues(const SettingsTables& tables, int32_t& delay,
                     std::array<int16_t, kWindowValueCount>& values);

// The bytes of the file into out (palette length 28; the second group only when the
// extra-table flag is positive): kOk, or kNoMemory (out unchanged).
Status EncodeWindowSettings(const WindowSettingsFile& s, std::string& out);

// Reads a settings file for a window of `fileKind` and `version`. On entry out.settings.palette
// holds the window's palette, kept unless the palette markers are valid; out.second is kept
// when the extra-table flag is not positive. False, out untouched, when the file kind or
// version is refused, a value cannot be held, or the bytes run out: the file is then ignored.
bool DecodeWindowSettings(std::string_view bytes, int32_t fileKind, int32_t version,
                          WindowSettingsFile& out);

// Writes `name` in folder, creating the folder when missing; false when it cannot.
bool WriteWindowSettings(const std::string& folder, const std::string& name,
                         const WindowSettingsFile& s);
// Reads `name` from folder as DecodeWindowSettings does; false when missing or ignored, and
// when it is not a regular file or longer than the largest file its header allows.
bool ReadWindowSettings(const std::string& folder, const std::string& name, int32_t fileKind,
                        int32_t version, WindowSettingsFile& out);

}  // namespace tabulo
