// The single-instance message reader: the bytes of one connection, fed in pieces whose sizes
// come from the first input byte, must give the same verdict and text as when fed whole.
#include "app/single_instance_message.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo;
  using fuzz::Check;
  if (size == 0) return 0;
  const unsigned pattern = data[0];
  const std::string_view bytes = fuzz::AsText(data + 1, size - 1);

  HandOverReader whole;
  const HandOverReader::Verdict verdict = whole.Feed(bytes.data(), bytes.size());
  HandOverReader pieces;
  // Starts from the verdict of an unfed reader, since with no bytes after the first the loop never
  // runs and that is what gets compared.
  HandOverReader::Verdict last = pieces.verdict();
  for (size_t at = 0, step = 0; at < bytes.size(); ++step) {
    // Pieces are 1 to 8 bytes, from three bits of the pattern shifted by one more each step:
    // pattern 5 gives 6, 3, 2, then 1 until the shift wraps at 8.
    const size_t piece = std::min(bytes.size() - at, size_t(1 + ((pattern >> (step % 8)) & 7)));
    last = pieces.Feed(bytes.data() + at, piece);
    at += piece;
  }
  Check(last == verdict && pieces.text() == whole.text());
  Check(whole.text().size() <= kHandOverMaxText);

  uint32_t length = 0;
  // Works out the length again apart from the reader, lowest byte first: bytes 2, 1, 0, 0 give
  // 258. It is only meaningful when headed is true.
  for (size_t i = 0; i < kHandOverLengthBytes && i < bytes.size(); ++i)
    length |= uint32_t(uint8_t(bytes[i])) << (8 * i);
  const bool headed = bytes.size() >= kHandOverLengthBytes;
  switch (verdict) {
    case HandOverReader::kNeedMore:
      Check(!headed ||
            (length <= kHandOverMaxText && bytes.size() < kHandOverLengthBytes + length));
      break;
    case HandOverReader::kTooLong:
      Check(headed && length > kHandOverMaxText && whole.text().empty());
      break;
    case HandOverReader::kMessage:
    case HandOverReader::kNotAPath:
      // Bytes after the announced length are not part of the text.
      Check(headed && whole.text() == bytes.substr(kHandOverLengthBytes, length));
      Check(IsHandOverPath(whole.text()) == (verdict == HandOverReader::kMessage));
      Check(EncodeHandOver(whole.text()) == bytes.substr(0, kHandOverLengthBytes + length));
      break;
  }
  return 0;
}
