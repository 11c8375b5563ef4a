// The two settings-file readers: "tb.ini" and a matrix window's "tabu.ini". What they accept
// must survive a write and a second read.
#include "core/documents/frame_settings.h"
#include "core/documents/window_settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using namespace tabulo::fuzz;
  std::string_view bytes = AsText(data, size);
  FrameSettingsFile frame;
  if (DecodeFrameSettings(bytes, frame)) {
    std::string again;
    FrameSettingsFile back;
    Check(EncodeFrameSettings(frame, again) == kOk && DecodeFrameSettings(again, back));
    Check(back == frame);
  }
  WindowSettingsFile window;
  if (DecodeWindowSettings(bytes, kMatrixFileKind, kWindowVersion, window)) {
    std::string again;
    WindowSettingsFile back;
    Check(EncodeWindowSettings(window, again) == kOk);
    Check(DecodeWindowSettings(again, kMatrixFileKind, kWindowVersion, back));
  }
  return 0;
}
