// tabulo-cli: the console front end. Reads one command a line from a file or standard input.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "core/numbers/random.h"

namespace {

const char kHelp[] =
    "tabulo-cli [FILE]: one command a line from FILE or standard input\n"
    "  help      this text\n"
    "  version   the program's version\n";

// Words are separated by blanks; '#' starts a comment.
std::string FirstWord(const std::string& line) {
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos || line[start] == '#') return {};
  size_t end = line.find_first_of(" \t\r#", start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int Run(std::istream& in) {
  std::string line;
  int lineNumber = 0;
  int exitCode = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    std::string word = FirstWord(line);
    if (word.empty()) continue;
    if (word == "help") {
      std::fputs(kHelp, stdout);
    } else if (word == "version") {
      std::printf("tabulo %s\n", TABULO_VERSION);
    } else {
      std::fprintf(stderr, "line %d: unknown command \"%s\"\n", lineNumber, word.c_str());
      exitCode = 2;
    }
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  tabulo::SeedRandomFromEnvironment();
  if (argc > 1) {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "cannot read %s\n", argv[1]);
      return 2;
    }
    return Run(file);
  }
  return Run(std::cin);
}
