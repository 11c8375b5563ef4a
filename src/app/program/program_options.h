#pragma once
#include <string>
#include <vector>

// The two options both programs answer as command-line programs usually do, and the texts they
// print; every other command line keeps its meaning.
namespace tabulo {

enum class ProgramOption { kNone, kVersion, kHelp };

// kVersion or kHelp when the arguments after the program's name are exactly "--version" or
// "--help"; kNone for anything else.
ProgramOption OptionOf(const std::vector<std::string>& arguments);

// "tabulo 0.1.0": the program name, a blank and the version, as both --version print it.
std::string VersionLine(const std::string& program);
// The build date in the About box's words: "25 dezembro de 2026".
std::string BuildDateText();

// The usage texts of --help, lines ending in line feeds, in UTF-8.
std::string DesktopUsage();
std::string ConsoleUsage();

}  // namespace tabulo
