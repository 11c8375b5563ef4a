#pragma once
#include <array>
#include <string_view>

#include "core/formula/formula_node.h"

namespace tabulo {

// Room for 68 keywords; 65 are used.
inline constexpr int kKeywordSlots = 68;
inline constexpr int kKeywordCount = 65;

struct FmlaKeywordTable {
  std::array<FmlaKeyword, kKeywordSlots> entries{};
  int used = 0;
};

FmlaKeywordTable BuildKeywordTable();

// The code of an upper-case word, or 0 when it is no keyword. RE, IM and CONJ exist only in
// complex mode. The "!" entry is matched as a character by the parser, never as a word.
FmlaCode LookupKeyword(const FmlaKeywordTable& table, std::string_view word, bool complex);

}  // namespace tabulo
