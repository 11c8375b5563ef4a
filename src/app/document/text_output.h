#pragma once
#include <string>

namespace tabulo {

// A text a document hands to one of its text windows (the text export, the report): the
// window's title, its file name for saving, and the text (CP1252, CR LF line ends).
struct TextOutput {
  std::string title;
  std::string fileName;
  std::string text;
};

}  // namespace tabulo
