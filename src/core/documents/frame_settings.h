#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/documents/window_header.h"
#include "core/status.h"

// The frame settings file "tb.ini": the frame's rectangle, its maximised flag and the two
// stored options of the window framework, 19 bytes.
namespace tabulo {

inline constexpr const char* kFrameSettingsName = "tb.ini";
inline constexpr size_t kFrameSettingsBytes = 19;

struct FrameSettingsFile {
  WindowPlacement placement;
  // When set, each new matrix window also loads the second file named in its settings.
  bool loadSecondFile = false;
  // Kept and written back; nothing in the program reads it. Each option's command clears the
  // other one.
  bool reservedOption = true;
  friend bool operator==(const FrameSettingsFile&, const FrameSettingsFile&) = default;
};

// The 19 bytes of s into out: kOk, or kNoMemory (out unchanged).
Status EncodeFrameSettings(const FrameSettingsFile& s, std::string& out);
// False (out untouched) when fewer than 19 bytes are given; bytes beyond them are ignored.
bool DecodeFrameSettings(std::string_view bytes, FrameSettingsFile& out);

// Writes "tb.ini" into folder, creating the folder when missing; false when it cannot.
bool WriteFrameSettings(const std::string& folder, const FrameSettingsFile& s);
// Reads "tb.ini" from folder; false (out untouched) when it is missing, unreadable, not a
// regular file or longer than the 19 bytes the frame writes.
bool ReadFrameSettings(const std::string& folder, FrameSettingsFile& out);

}  // namespace tabulo
