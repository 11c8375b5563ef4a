#include "cli/console.h"
#include "cli/console_words.h"

namespace tabulo::cli {

// Prints in numbers what the picture of the report's polynomial draws.
bool Console::ReportPictureCommand(const Words& w, std::string& error) {
  int letter;
  if (w.size() != 2 || !Letter(w[1], letter, error)) return false;
  PolyPicture facts;
  std::string text;
  if (frame_.ReportPicture(letter - 1, facts, text) == kOk) host_.PrintRaw(text);
  return true;
}

}  // namespace tabulo::cli
