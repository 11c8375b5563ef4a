/*
 * Moves a text window's contents between its CR LF form, the LF form of an edit control and a
 * zero-terminated file, working only on the strings passed in. The two line-end converters undo
 * each other when every line end is CR LF.
 */
#include "app/toolkit/text_document.h"

#include <algorithm>

#include "core/documents/file_io.h"
#include "core/numbers/real.h"

namespace tabulo {

std::string LimitText(std::string text) {
  if (text.size() > kTextLimit) text.resize(kTextLimit);
  return text;
}

std::string ToControlLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string FromControlLines(std::string_view text) {
  std::string out;
  // Room for one added CR in every 16 characters; text with more lines only makes the string grow.
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

Status ReadTextFile(const std::string& path, std::string& text) {
  // Only a regular file, and only the part that a text window holds.
  InputFile in;
  if (in.Open(path) != kOk) return kCannotOpen;
  std::string bytes;
  if (!in.ReadTo(bytes, size_t(std::min<uint64_t>(kTextLimit, in.size())))) return kCannotOpen;
  if (bytes.size() > kTextLimit) bytes.resize(kTextLimit);
  size_t zero = bytes.find('\0');
  if (zero != std::string::npos) bytes.resize(zero);
  text = std::move(bytes);
  return kOk;
}

Status WriteTextFile(const std::string& path, const std::string& text) {
  std::string bytes = text;
  bytes.push_back('\0');
  return SaveFileSafely(path, bytes) ? kOk : kCannotSave;
}

Status ReplaceMinusSigns(std::string& text, const std::string& answer) {
  int32_t v = ParseInt(answer);
  if (v < 2 || v > 255) return kNotUnderstood;
  // A code above 127 still fits one byte: 150 turns "a-b" into a, byte 0x96, b.
  for (char& c : text)
    if (c == '-') c = char(v);
  return kOk;
}

}  // namespace tabulo
