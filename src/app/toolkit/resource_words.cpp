/*
 * Cuts resource text into lines, and lines into words, for the dialog and menu parsers. A word is
 * either a bare run up to the next blank or a quoted string, which may hold blanks and is marked
 * as quoted.
 */
#include "app/toolkit/resource_words.h"

namespace tabulo {

std::vector<ResourceWord> SplitResourceLine(std::string_view line) {
  std::vector<ResourceWord> words;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      // Starts a comment only where a word could begin; inside quotes or a bare word it is an
      // ordinary character.
      break;
    } else if (c == '"') {
      ResourceWord w{"", true};
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // The one escape: \b becomes the backspace that parts a menu label from its key name.
        // Other backslashes stay as written.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'b') {
          w.text += '\b';
          ++i;
        } else {
          w.text += line[i];
        }
      }
      // Steps over the closing quote; if there is none, `i` passes the end and the loop stops.
      ++i;
      words.push_back(std::move(w));
    } else {
      ResourceWord w;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        w.text += line[i++];
      words.push_back(std::move(w));
    }
  }
  return words;
}

// The views point into `source`, which must outlive them. A final line feed adds no empty line.
std::vector<std::string_view> ResourceLines(std::string_view source) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    lines.push_back(source.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace tabulo
