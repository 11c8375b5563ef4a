/*
 * Checks how print margins pass between stored settings and the text fields of a dialog. The
 * settings hold inches and the margin fields show centimetres; MarginsSetUp fills the fields and
 * decides which controls appear, and MarginsAccept checks them and writes the settings back.
 */
#include "app/toolkit/margins.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace tabulo {
namespace {

TEST(Margins, SetUpShowsCentimetres) {
  MarginsFields f = MarginsSetUp(PrintSettings{}, 0);
  // 2.54 cm is the default of 1 inch, and 7.62 cm below is 3 inches.
  EXPECT_EQ(f.edit213, "2.54");
  EXPECT_EQ(f.edit214, "2.54");
  EXPECT_EQ(f.edit211, "7.62");
  EXPECT_EQ(f.edit212, "1.00");
  EXPECT_TRUE(f.radio251);
  EXPECT_FALSE(f.radio252);
  EXPECT_FALSE(f.showRadios || f.showCheck271 || f.showCheck272);
}

TEST(Margins, KindSelectsControls) {
  struct Case {
    int kind;
    bool radios, check271, check272;
  };
  const Case cases[] = {{0, false, false, false},
                        {1, false, true, true},
                        {2, true, true, true},
                        {3, false, true, false}};
  for (const Case& c : cases) {
    MarginsFields f = MarginsSetUp(PrintSettings{}, c.kind);
    EXPECT_EQ(f.showRadios, c.radios) << c.kind;
    EXPECT_EQ(f.showCheck271, c.check271) << c.kind;
    EXPECT_EQ(f.showCheck272, c.check272) << c.kind;
  }
}

TEST(Margins, QuarterInchIsTheLeast) {
  struct Case {
    const char* left;
    const char* top;
    Status status;
  };
  // A quarter inch is 0.635 cm, so 0.63 is refused and 0.64 passes. An exponent is read as part of
  // the number.
  const Case cases[] = {{"0.63", "2.54", kOutOfRange},
                        {"2.54", "0.63", kOutOfRange},
                        {"0.64", "0.64", kOk},
                        {"2.54e0", "1", kOk},
                        {"abc", "1", kOutOfRange}};
  for (const Case& c : cases) {
    PrintSettings s;
    MarginsFields f = MarginsSetUp(s, 0);
    f.edit213 = c.left;
    f.edit214 = c.top;
    EXPECT_EQ(MarginsAccept(f, s), c.status) << c.left << " " << c.top;
    if (c.status != kOk) {
      EXPECT_EQ(s.values[1], 1) << "unchanged after a refusal";
    }
  }
}

TEST(Margins, AcceptConvertsAndSignsTheChoice) {
  PrintSettings s;
  MarginsFields f = MarginsSetUp(s, 2);
  f.edit213 = "0.64";
  ASSERT_EQ(MarginsAccept(f, s), kOk);
  // 0.64 / 2.54 is about 0.252 inches.
  EXPECT_NEAR(double(s.values[1]), 0.252, 1e-3);
  EXPECT_NEAR(double(s.values[0]), 3.0, 1e-3);
  EXPECT_LT(s.values[3], 0);  // radio 251 chosen: the fourth value carries the sign
  f.radio251 = false;
  f.radio252 = true;
  ASSERT_EQ(MarginsAccept(f, s), kOk);
  // The same settings are accepted a second time, so the sign has to leave the fourth value as
  // well as reach the first.
  EXPECT_LT(s.values[0], 0);
  EXPECT_GT(s.values[3], 0);
  f.edit212 = "0";
  EXPECT_EQ(MarginsAccept(f, s), kOutOfRange);
}

// A desktop with a decimal comma must neither show "2,54" nor read the field back as 2.
TEST(Margins, DecimalCommaLocaleKeepsTheFields) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The copy is needed because a later setlocale call may overwrite the returned string.
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "pt_BR.UTF-8")) GTEST_SKIP() << "pt_BR.UTF-8 is not generated";
  PrintSettings s;
  MarginsFields f = MarginsSetUp(s, 0);
  EXPECT_EQ(f.edit213, "2.54");
  EXPECT_EQ(f.edit214, "2.54");
  EXPECT_EQ(MarginsAccept(f, s), kOk);
  // Stopping at the comma would read 2 cm and store about 0.787 instead of 1.
  EXPECT_NEAR(double(s.values[1]), 1.0, 1e-12);
  EXPECT_NEAR(double(s.values[2]), 1.0, 1e-12);
  EXPECT_EQ(MarginsSetUp(s, 0).edit213, "2.54");
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace tabulo
