#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tabulo::cli {

// Splits one console line into words: blanks separate words, a word in double quotes may hold
// blanks (a doubled quote inside stands for one), '#' outside quotes starts a comment. False,
// with the reason, for an unterminated quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace tabulo::cli
