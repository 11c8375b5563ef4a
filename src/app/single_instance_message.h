#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The framing of the single-instance hand-over, apart from any socket: four bytes of length
// (little-endian) and then the text, which is the joined command line of a later start.
namespace tabulo {

inline constexpr size_t kHandOverLengthBytes = 4;
inline constexpr size_t kHandOverMaxText = 256;

// The message that carries `text` (any length; the reader refuses what is too long).
std::string EncodeHandOver(std::string_view text);

// Whether a handed-over text can be a path to open: no control character (0x00 to 0x1f, 0x7f)
// anywhere. Blanks, non-ASCII bytes and byte sequences that are not UTF-8 are file names like
// any other, and the empty text (a start without arguments) only raises the running frame.
bool IsHandOverPath(std::string_view text);

// Gathers one message from the bytes of a connection as they arrive. Nothing is kept beyond
// the length field and at most kHandOverMaxText bytes of text; once a verdict other than
// kNeedMore was given, further bytes are ignored and the same verdict is returned.
class HandOverReader {
 public:
  enum Verdict {
    kNeedMore,  // the message is not complete yet
    kMessage,   // complete, and text() is a path to hand to the frame
    kNotAPath,  // complete, but the text fails IsHandOverPath: answer and ignore it
    kTooLong,   // the length field announces more than kHandOverMaxText bytes: drop at once
  };

  // Takes the next `size` bytes (`data` may be null when `size` is 0).
  Verdict Feed(const char* data, size_t size);
  Verdict verdict() const { return verdict_; }
  // The text gathered so far: the whole text once the verdict is kMessage or kNotAPath, and
  // empty after kTooLong.
  const std::string& text() const { return text_; }

 private:
  Verdict verdict_ = kNeedMore;
  size_t lengthRead_ = 0;
  uint32_t expected_ = 0;
  std::string text_;
};

}  // namespace tabulo
