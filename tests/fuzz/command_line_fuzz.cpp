// The console's command reader: SplitWords on one line.
#include "cli/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tabulo::fuzz;
  std::string_view line = AsText(data, size);
  std::vector<std::string> words;
  std::string error;
  bool ok = tabulo::cli::SplitWords(line, words, error);
  if (ok) {
    size_t total = 0;
    for (const std::string& w : words) total += w.size();
    // Splitting may drop characters but never add any, so the words together hold no more bytes
    // than the line they came from.
    Check(total <= line.size());
  } else {
    // A refusal must explain itself.
    Check(!error.empty());
  }
  return 0;
}
