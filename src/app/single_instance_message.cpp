/*
 * Encodes a text behind its length and rebuilds it from chunks of any size, judging the text once
 * it is complete.
 */
#include "app/single_instance_message.h"

#include <algorithm>

namespace tabulo {

std::string EncodeHandOver(std::string_view text) {
  std::string out;
  out.reserve(kHandOverLengthBytes + text.size());
  const uint32_t n = uint32_t(text.size());
  // Lowest byte first: a length of 200 is sent as C8 00 00 00.
  for (size_t i = 0; i < kHandOverLengthBytes; ++i) out += char((n >> (8 * i)) & 0xff);
  out.append(text);
  return out;
}

bool IsHandOverPath(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7f;
  });
}

HandOverReader::Verdict HandOverReader::Feed(const char* data, size_t size) {
  if (verdict_ != kNeedMore) return verdict_;
  size_t used = 0;
  if (lengthRead_ < kHandOverLengthBytes) {
    while (lengthRead_ < kHandOverLengthBytes && used < size) {
      expected_ |= uint32_t(static_cast<unsigned char>(data[used++])) << (8 * lengthRead_);
      ++lengthRead_;
    }
    if (lengthRead_ < kHandOverLengthBytes) return verdict_;
    // Checked before any text is stored, so an excessive length never makes the buffer grow.
    if (expected_ > kHandOverMaxText) return verdict_ = kTooLong;
  }
  // Takes no more than the message still lacks: with 10 bytes expected, 6 stored and 9 arriving, 4
  // are appended and 5 ignored.
  const size_t take = std::min(size - used, size_t(expected_) - text_.size());
  if (take > 0) text_.append(data + used, take);
  if (text_.size() < expected_) return verdict_;
  return verdict_ = IsHandOverPath(text_) ? kMessage : kNotAPath;
}

}  // namespace tabulo
