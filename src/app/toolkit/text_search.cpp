/*
 * Finds a pattern by comparing it with a piece of equal length at each successive start, folding
 * case byte by byte through Cp1252Lower when case does not count.
 */
#include "app/toolkit/text_search.h"

namespace tabulo {

char Cp1252Lower(char c) {
  auto u = static_cast<unsigned char>(c);
  // 0xD7 is the multiplication sign, so it stays as it is among the capitals; 0xC9 becomes 0xE9.
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return char(u + 0x20);
  if (u == 0x8A || u == 0x8C || u == 0x8E) return char(u + 0x10);  // Š Œ Ž
  if (u == 0x9F) return char(0xFF);                                // Ÿ
  return c;
}

bool Cp1252EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Cp1252Lower(a[i]) != Cp1252Lower(b[i])) return false;
  return true;
}

int64_t SearchText(std::string_view text, std::string_view pattern, int64_t from,
                   bool caseSensitive, bool& restartMark) {
  if (pattern.empty()) return -1;
  const auto length = int64_t(text.size());
  const auto n = int64_t(pattern.size());
  int64_t s = from < 0 ? 0 : from;
  for (;;) {
    if (!restartMark) ++s;
    restartMark = false;
    // Past this test the piece holds exactly n characters; "aa" in "aaa" from 0 with the mark
    // clear matches at 1.
    if (s + n > length) break;
    std::string_view here = text.substr(size_t(s), size_t(n));
    if (caseSensitive ? here == pattern : Cp1252EqualIgnoringCase(here, pattern)) return s;
  }
  restartMark = true;
  return -1;
}

}  // namespace tabulo
