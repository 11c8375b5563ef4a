// tabulo-cli: the console front end.
//   tabulo-cli [--answer sim|nao] [--seed N] [FILE]
//   tabulo-cli --version | --help
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/program/program_options.h"
#include "cli/console.h"
#include "core/numbers/random.h"

namespace {

// The first Ctrl+C stops a long computation; a second one ends the program.
void OnInterrupt(int) {
  if (tabulo::cli::ConsoleHost::interrupts.fetch_add(1) >= 1) std::_Exit(130);
}

int Usage() {
  std::fputs(tabulo::ConsoleUsage().c_str(), stderr);
  return 2;
}

// --version and --help, alone on the command line, answer on standard output.
bool AnswerOption(int argc, char** argv) {
  switch (tabulo::OptionOf(std::vector<std::string>(argv + 1, argv + argc))) {
    case tabulo::ProgramOption::kVersion:
      std::printf("%s\n", tabulo::VersionLine("tabulo-cli").c_str());
      return true;
    case tabulo::ProgramOption::kHelp:
      std::fputs(tabulo::ConsoleUsage().c_str(), stdout);
      return true;
    case tabulo::ProgramOption::kNone:
      break;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnswerOption(argc, argv)) return 0;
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
