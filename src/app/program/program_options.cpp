/*
 * Recognises the two informational options and builds the texts that answer them, taking wording
 * from the message table.
 */
#include "app/program/program_options.h"

#include "app/cp1252.h"
#include "app/message_table.h"
#include "app/program/program_version.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

std::string Lines(int first, int last) {
  std::string text;
  // The table holds CP1252, so each entry is converted before it joins the UTF-8 text.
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
  // Months count from 1: month 12 reads entry kJanuary + 11. The month name is not converted, so
  // the result stays in CP1252.
  return std::to_string(kBuildDay) + " " + MessageTable(msg::kJanuary + kBuildMonth - 1) + " de " +
         std::to_string(kBuildYear);
}

std::string DesktopUsage() {
  return Lines(msg::kDesktopUsageFirst, msg::kDesktopUsageLast);
}

std::string ConsoleUsage() {
  return Lines(msg::kConsoleUsageFirst, msg::kConsoleUsageLast);
}

}  // namespace tabulo
