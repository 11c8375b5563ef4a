#pragma once
#include <cstdint>
#include <string_view>

// The search of the text windows: one step from the start of the current selection, moving by
// one character, so matches may overlap.
namespace tabulo {

// The CP1252 letter case folding of the system's case-insensitive comparison.
char Cp1252Lower(char c);
bool Cp1252EqualIgnoringCase(std::string_view a, std::string_view b);

// Looks for `pattern` in `text` from the selection start `from`. Unless `restartMark` is set the
// search first moves on by one character; the mark is cleared. Returns the match start, or -1
// when the pattern is empty (mark untouched) or no match lies ahead (mark set again, so the
// next search starts at the beginning).
int64_t SearchText(std::string_view text, std::string_view pattern, int64_t from,
                   bool caseSensitive, bool& restartMark);

}  // namespace tabulo
