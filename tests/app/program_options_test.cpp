/*
 * Checks that a command line counts as an option when it is exactly one known word, and that the
 * version, build date and usage texts agree with the build's constants.
 */
#include "app/program/program_options.h"

#include <gtest/gtest.h>

#include "app/message_table.h"
#include "app/program/program_version.h"

namespace tabulo {
namespace {

TEST(ProgramOptions, OnlyTheWordAloneIsAnOption) {
  using O = ProgramOption;
  // A second argument, a single dash, another letter case or a trailing blank is enough to give
  // kNone.
  const struct {
    std::vector<std::string> arguments;
    O option;
  } cases[] = {
      {{"--version"}, O::kVersion},   {{"--help"}, O::kHelp},      {{}, O::kNone},
      {{"--version", "x"}, O::kNone}, {{"x", "--help"}, O::kNone}, {{"-version"}, O::kNone},
      {{"--Help"}, O::kNone},         {{"--version "}, O::kNone},  {{"/tmp/--help"}, O::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(OptionOf(c.arguments), c.option);
}

TEST(ProgramOptions, OneVersionFromTheProjectAndAPlausibleBuildDate) {
  EXPECT_STREQ(kProgramVersion, TABULO_PROJECT_VERSION);
  EXPECT_EQ(VersionLine("tabulo-cli"), std::string("tabulo-cli ") + TABULO_PROJECT_VERSION);
  // The month is asserted first because it selects the message with its name: month 3 reads entry
  // 1443.
  ASSERT_GE(kBuildMonth, 1);
  ASSERT_LE(kBuildMonth, 12);
  EXPECT_GE(kBuildYear, 2026);
  EXPECT_EQ(BuildDateText(), std::to_string(kBuildDay) + " " + MessageTable(1440 + kBuildMonth) +
                                 " de " + std::to_string(kBuildYear));
  EXPECT_EQ(DesktopUsage().substr(0, 26), "uso: tabulo [ARQUIVO ...]\n");
  EXPECT_NE(ConsoleUsage().find("--answer sim|nao"), std::string::npos);
}

}  // namespace
}  // namespace tabulo
