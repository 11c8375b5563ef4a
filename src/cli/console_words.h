#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// Small readers of command words shared by the console's command files.
namespace tabulo::cli {

// The words from index `from` on, joined with single blanks (the rest of the line).
inline std::string Rest(const std::vector<std::string>& w, size_t from) {
  std::string text;
  for (size_t k = from; k < w.size(); ++k) text += (k > from ? " " : "") + w[k];
  return text;
}

// The position of word among names, or -1.
inline int IndexOf(const std::string& word, std::initializer_list<const char*> names) {
  int i = 0;
  for (const char* n : names) {
    if (word == n) return i;
    ++i;
  }
  return -1;
}

}  // namespace tabulo::cli
