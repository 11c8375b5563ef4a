/*
 * Checks the rules that accept, adjust or refuse the decimals and width of a number format, and
 * the wording of the about box. The format cases compare both the status and the fields left
 * behind.
 */
#include "app/toolkit/format_rules.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/toolkit/about_text.h"

namespace tabulo {
namespace {

TEST(WindowFormat, ChecksOfTheFormatDialog) {
  struct Case {
    int32_t kind;
    int decimals, width;
    bool sci;
    Status status;
    int16_t decimalsAfter, widthAfter;
  };
  // Each row starts from a fresh format, so 5 and 7 after a refusal are the defaults. Kind 2 asks
  // for width 4 and ends at 7, which is the 5 decimals plus 2.
  const Case cases[] = {
      {15, 4, 5, false, kInconsistent, 5, 7},  // width below decimals + 2
      {15, 4, 8, true, kOk, 4, 13},            // raised to decimals + 9
      {15, 16, 20, false, kOutOfRange, 5, 7},
      {15, 3, 2, false, kOutOfRange, 5, 7},  // below the minimum width
      {15, 2, 4, false, kOk, 2, 4},
      {1, 12, 0, false, kOk, 12, 14},  // decimals only: the width follows
      {2, 9, 4, false, kOk, 5, 7},     // width only: decimals stay
  };
  for (const Case& c : cases) {
    NumberFormat s;
    EXPECT_EQ(ApplyWindowFormat(c.kind, s, c.decimals, c.width, c.sci), c.status)
        << c.kind << " " << c.decimals;
    EXPECT_EQ(s.decimals, c.decimalsAfter) << c.kind << " " << c.decimals;
    EXPECT_EQ(s.fieldWidth, c.widthAfter) << c.kind << " " << c.decimals;
  }
  NumberFormat s;
  ASSERT_EQ(ApplyWindowFormat(15, s, 3, 9, false), kOk);
  EXPECT_NEAR(double(s.roundingUnit), 1e-3, 1e-12);
}

TEST(About, TitleAndLinesShowTheProgramsOwnVersionAndBuildDate) {
  EXPECT_EQ(AboutTitle(), std::string("sobre Tabulo [v ") + TABULO_PROJECT_VERSION + "]");
  std::string text = AboutText();
  EXPECT_EQ(text.substr(0, 2), "\r\n");
  EXPECT_NE(text.find(std::string("\r\nVers\xe3o ") + TABULO_PROJECT_VERSION + " para Linux\r\n"),
            std::string::npos);
  // \xe7 is the c-cedilla of "março" in CP1252, the one Portuguese month name with a letter
  // outside a-z.
  EXPECT_TRUE(
      std::regex_search(text, std::regex("\r\ncompilado [1-9][0-9]? [a-z\xe7]+ de 20[0-9]{2}\r\n")))
      << text;
  EXPECT_EQ(text.find("Windows"), std::string::npos);
  EXPECT_EQ(text.find("2012"), std::string::npos);
  // "bem-vindos" is 10 characters long, so the text must end there without a line break.
  EXPECT_EQ(text.substr(text.size() - 10), "bem-vindos");
}

}  // namespace
}  // namespace tabulo
