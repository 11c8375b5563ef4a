// tabulo-cli: the console front end.
//   tabulo-cli [--answer sim|nao] [--seed N] [FILE]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/console.h"
#include "core/numbers/random.h"

namespace {

// The first Ctrl+C stops a long computation; a second one ends the program.
void OnInterrupt(int) {
  if (tabulo::cli::ConsoleHost::interrupts.fetch_add(1) >= 1) std::_Exit(130);
}

int Usage() {
  std::fputs("usage: tabulo-cli [--answer sim|nao] [--seed N] [FILE]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool yes = true;
  const char* file = nullptr;
  tabulo::SeedRandomFromEnvironment();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--answer" && i + 1 < argc) {
      std::string a = argv[++i];
      if (a != "sim" && a != "nao") return Usage();
      yes = a == "sim";
    } else if (arg == "--seed" && i + 1 < argc) {
      tabulo::SeedRandom(uint32_t(std::strtoul(argv[++i], nullptr, 10)));
    } else if (!file && arg.rfind("--", 0) != 0) {
      file = argv[i];
    } else {
      return Usage();
    }
  }
  std::signal(SIGINT, OnInterrupt);
  tabulo::cli::Console console(stdout, yes);
  if (!file) return console.Run(std::cin);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file);
    return 2;
  }
  return console.Run(in);
}
