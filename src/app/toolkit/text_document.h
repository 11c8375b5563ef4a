#pragma once
#include <string>
#include <string_view>

#include "core/status.h"

// The text of a text window apart from its control: the 64000-character limit, the text files
// (the text followed by one zero byte) and the minus-glyph replacement.
namespace tabulo {

inline constexpr size_t kTextLimit = 64000;

// The text cut at kTextLimit characters.
std::string LimitText(std::string text);

// Line ends between the text (carriage return and line feed) and an edit control (line feed):
// ToControlLines turns each CR LF, and a lone CR, into LF; FromControlLines each LF into CR LF.
std::string ToControlLines(std::string_view text);
std::string FromControlLines(std::string_view text);

// Reads a text file: at most kTextLimit bytes, a zero byte ending the text where it stands.
// kOk, or kCannotOpen (text untouched).
Status ReadTextFile(const std::string& path, std::string& text);

// Writes the text and one zero byte: kOk or kCannotSave.
Status WriteTextFile(const std::string& path, const std::string& text);

// The minus-glyph command's answer: a decimal code of 2 to 255 replaces every "-" of the text
// by that byte (kOk); any other answer gives kNotUnderstood and leaves the text.
Status ReplaceMinusSigns(std::string& text, const std::string& answer);

}  // namespace tabulo
