#pragma once
#include <string>
#include <string_view>
#include <vector>

// Splitting of the resource text formats (dialogs, menus): blank-separated words, where a word
// in double quotes may hold blanks and the escape \b stands for the backspace character.
namespace tabulo {

struct ResourceWord {
  std::string text;
  bool quoted = false;
};

// The words of one line; "#" outside quotes starts a comment.
std::vector<ResourceWord> SplitResourceLine(std::string_view line);

// The lines of a resource text, without their line ends.
std::vector<std::string_view> ResourceLines(std::string_view source);

}  // namespace tabulo
