/*
 * Scans a line once from left to right, building each word in turn; a failure leaves the words
 * before the open quote in the list.
 */
#include "cli/command_line.h"

namespace tabulo::cli {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // Inside quotes "a""b" becomes a"b, so the pair must be tested before a single quote
          // closes the word.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            word += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        word += line[i++];
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
    } else {
      while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') word += line[i++];
    }
    // Reached for "" too, which gives an empty word.
    words.push_back(std::move(word));
  }
  return true;
}

}  // namespace tabulo::cli
