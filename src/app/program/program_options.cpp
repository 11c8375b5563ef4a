#include "app/program/program_options.h"

#include "app/cp1252.h"
#include "app/message_table.h"
#include "app/program/program_version.h"

namespace tabulo {
namespace {

constexpr int kJanuary = 1441;  // the month names follow in order
constexpr int kDesktopUsageFirst = 2102, kDesktopUsageLast = 2106;
constexpr int kConsoleUsageFirst = 2107, kConsoleUsageLast = 2111;

std::string Lines(int first, int last) {
  std::string text;
  for (int entry = first; entry <= last; ++entry) text += Cp1252ToUtf8(MessageTable(entry)) + "\n";
  return text;
}

}  // namespace

ProgramOption OptionOf(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return ProgramOption::kNone;
  if (arguments[0] == "--version") return ProgramOption::kVersion;
  if (arguments[0] == "--help") return ProgramOption::kHelp;
  return ProgramOption::kNone;
}

std::string VersionLine(const std::string& program) {
  return program + " " + kProgramVersion;
}

std::string BuildDateText() {
  return std::to_string(kBuildDay) + " " + MessageTable(kJanuary + kBuildMonth - 1) + " de " +
         std::to_string(kBuildYear);
}

std::string DesktopUsage() {
  return Lines(kDesktopUsageFirst, kDesktopUsageLast);
}

std::string ConsoleUsage() {
  return Lines(kConsoleUsageFirst, kConsoleUsageLast);
}

}  // namespace tabulo
