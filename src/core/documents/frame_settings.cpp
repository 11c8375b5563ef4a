/*
 * Packs the frame's settings into four 32-bit integers followed by three flag bytes, unpacks them,
 * and keeps them as a file in a folder. The field order in the two loops of the encoder is the
 * format, so the decoder's loops must list the same fields in the same order.
 */
#include "core/documents/frame_settings.h"

#include <new>

#include "core/documents/byte_buffer.h"
#include "core/documents/file_io.h"
#include "core/documents/settings_folder.h"

namespace tabulo {

Status EncodeFrameSettings(const FrameSettingsFile& s, std::string& out) try {
  std::string bytes;
  ByteWriter w(bytes);
  const WindowPlacement& p = s.placement;
  for (int32_t v : {p.left, p.top, p.width, p.height}) w.Int32(v);
  for (bool v : {p.maximised, s.loadSecondFile, s.reservedOption}) w.Byte(v ? 1 : 0);
  out = std::move(bytes);
  return kOk;
} catch (const std::bad_alloc&) {
  return kNoMemory;
}

bool DecodeFrameSettings(std::string_view bytes, FrameSettingsFile& out) {
  // This one check covers every read below (4 * 4 + 3 = 19 bytes), which is why their results are
  // not tested.
  if (bytes.size() < kFrameSettingsBytes) return false;
  ByteReader in(bytes);
  FrameSettingsFile s;
  WindowPlacement& p = s.placement;
  for (int32_t* v : {&p.left, &p.top, &p.width, &p.height}) in.Int32(*v);
  // Any nonzero byte reads as true, so a stored 7 is written back as 1.
  for (bool* v : {&p.maximised, &s.loadSecondFile, &s.reservedOption}) {
    uint8_t b = 0;
    in.Byte(b);
    *v = b != 0;
  }
  out = s;
  return true;
}

bool WriteFrameSettings(const std::string& folder, const FrameSettingsFile& s) try {
  std::string bytes;
  // The folder must exist before the save, which puts its temporary beside the target.
  return EncodeFrameSettings(s, bytes) == kOk && EnsureFolder(folder) &&
         SaveFileSafely(SettingsPath(folder, kFrameSettingsName), bytes);
} catch (const std::bad_alloc&) {
  return false;
}

bool ReadFrameSettings(const std::string& folder, FrameSettingsFile& out) try {
  std::string bytes;
  // The limit here refuses longer files and the decoder refuses shorter ones, so just 19 bytes
  // pass.
  return ReadWholeFile(SettingsPath(folder, kFrameSettingsName), bytes, kFrameSettingsBytes) ==
             kOk &&
         DecodeFrameSettings(bytes, out);
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace tabulo
