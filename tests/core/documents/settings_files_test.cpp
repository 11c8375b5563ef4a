/*
 * Pins down the bytes of two settings formats, a small one for the frame and a larger one for a
 * window, and the defaults used with them. Values are encoded, checked at fixed offsets and
 * decoded again; Sample supplies the window tests with values that would expose a lost or shifted
 * field. Decoders must refuse damaged bytes and leave the caller's structure as it was. The other
 * tests cover the choice of settings folder, the default fonts and palette, and the rule by which
 * a stored window rectangle is accepted.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/documents/file_io.h"
#include "core/documents/frame_settings.h"
#include "core/documents/settings_folder.h"
#include "core/documents/window_defaults.h"
#include "core/documents/window_settings_file.h"
#include "document_test_util.h"

namespace tabulo {
namespace {

using test::PutInt32;

std::string Encoded(const FrameSettingsFile& s) {
  std::string bytes;
  EXPECT_EQ(EncodeFrameSettings(s, bytes), kOk);
  return bytes;
}

std::string Encoded(const WindowSettingsFile& s) {
  std::string bytes;
  EXPECT_EQ(EncodeWindowSettings(s, bytes), kOk);
  return bytes;
}

TEST(FrameSettings, NineteenBytesRoundTrip) {
  const FrameSettingsFile s{-5, 20, 640, 480, true, true, false};
  const std::string bytes = Encoded(s);
  // Four little-endian 32-bit numbers and three flag bytes make 4 * 4 + 3 = 19: -5 is fb ff ff ff
  // and 640, or 0x280, is 80 02 00 00. The length is passed explicitly because the literal
  // contains zero bytes, at which a plain C string would end.
  EXPECT_EQ(bytes, std::string("\xfb\xff\xff\xff\x14\0\0\0\x80\x02\0\0\xe0\x01\0\0\x01\x01\0", 19));
  FrameSettingsFile back;
  ASSERT_TRUE(DecodeFrameSettings(bytes, back));
  EXPECT_EQ(back, s);
  FrameSettingsFile untouched;
  EXPECT_FALSE(DecodeFrameSettings(bytes.substr(0, 18), untouched));
  EXPECT_EQ(untouched, FrameSettingsFile{});
}

TEST(FrameSettings, FileIsWrittenIntoANewFolder) {
  test::TempFolder root;
  const std::string folder = root.File("config/tabulo");
  FrameSettingsFile back;
  // Neither level of the folder exists yet, so reading fails; the write below has to create both
  // config and tabulo.
  EXPECT_FALSE(ReadFrameSettings(folder, back));
  const FrameSettingsFile s{100, 50, 200, 120, false, false, true};
  ASSERT_TRUE(WriteFrameSettings(folder, s));
  std::string bytes;
  ASSERT_EQ(ReadWholeFile(folder + "/tb.ini", bytes), kOk);
  EXPECT_EQ(bytes.size(), 19u);
  ASSERT_TRUE(ReadFrameSettings(folder, back));
  EXPECT_EQ(back, s);
}

TEST(SettingsFolder, FollowsXdgConfigHome) {
  const char* saved = getenv("XDG_CONFIG_HOME");
  // The value is copied because the setenv calls below may invalidate the pointer getenv returned.
  const std::string keep = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(SettingsFolder(), "/tmp/cfg/tabulo");
  // A relative path is ignored and the folder falls back to .config under the home folder, just as
  // when the variable is not set.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  EXPECT_EQ(SettingsFolder(), home + "/.config/tabulo");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFolder(), home + "/.config/tabulo");
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (saved) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  EXPECT_EQ(SettingsPath("/a/", "tb.ini"), "/a/tb.ini");
  EXPECT_EQ(SettingsPath("/a", "tb.ini"), "/a/tb.ini");
}

// Every stored field away from its default.
WindowSettingsFile Sample() {
  WindowSettingsFile s;
  s.settings = DefaultSettingsBlock(120);
  s.header.placement.left = 40;
  s.header.print.values[2] = 2.5L;
  s.settings.palette[27] = 0x00eeeeee;
  SetWindowValues(s.first, 250, kDefaultWindowValues);
  // Index [2][20] is the last place of the three arrays of 21, so a wrong array length or stride
  // shows up here.
  s.first.ints[2][20] = -9;
  s.first.reals[1][3] = -1.0L / 3;
  s.first.bytes[2][0] = 200;
  s.second.ints[0][5] = 77;
  // This is beyond the range of a double, which ends near 1.8e308, but fits an 80-bit real. A
  // detour through double would turn it into infinity.
  s.second.reals[2][20] = 1e4000L;
  s.second.bytes[0][7] = 1;
  const char name[] = "/home/user/segundo.fma";
  // std::end of the array lies past the terminating zero, so the zero is copied too.
  std::copy(std::begin(name), std::end(name), s.secondFile.begin());
  return s;
}

// A group is three arrays each of 21 32-bit integers (84 bytes), 21 ten-byte reals (210) and 21
// single bytes: 252 + 630 + 63 = 945 bytes.
constexpr size_t kGroupBytes = 3 * 84 + 3 * 210 + 3 * 21;
constexpr size_t kPrefixBytes = 80 + 890;

TEST(WindowSettingsFile, LayoutAndRoundTrip) {
  const WindowSettingsFile s = Sample();
  const std::string bytes = Encoded(s);
  // In numbers, 970 + 2 * 945 + 256 = 3116 bytes.
  EXPECT_EQ(bytes.size(), kPrefixBytes + 2 * kGroupBytes + 256);
  EXPECT_EQ(test::GetInt32(bytes, kPrefixBytes), 250);     // delay
  EXPECT_EQ(test::GetInt32(bytes, kPrefixBytes + 4), 10);  // the count of values
  EXPECT_EQ(test::GetInt32(bytes, kPrefixBytes + 8), 24);
  // The ten values start at offset 8 and take four bytes each, so the last is at 8 + 9 * 4 = 44.
  // Offset 48 is the first integer they do not use.
  EXPECT_EQ(test::GetInt32(bytes, kPrefixBytes + 44), 17);
  EXPECT_EQ(test::GetInt32(bytes, kPrefixBytes + 48), 0);

  WindowSettingsFile back;
  ASSERT_TRUE(DecodeWindowSettings(bytes, kMatrixFileKind, kWindowVersion, back));
  EXPECT_EQ(back.settings, s.settings);
  EXPECT_EQ(back.first, s.first);
  EXPECT_EQ(back.second, s.second);
  EXPECT_EQ(back.secondFile, s.secondFile);
  EXPECT_EQ(back.header.placement.left, 40);
  EXPECT_EQ(back.header.print.values[2], 2.5L);
  int32_t delay = 0;
  std::array<int16_t, kWindowValueCount> values{};
  GetWindowValues(back.first, delay, values);
  EXPECT_EQ(delay, 250);
  EXPECT_EQ(values, kDefaultWindowValues);
}

TEST(WindowSettingsFile, SecondGroupFollowsTheExtraTableFlag) {
  WindowSettingsFile s = Sample();
  s.header.extraTableFlag = 0;
  const std::string bytes = Encoded(s);
  // Without the second group the file has 970 + 945 + 256 = 2171 bytes, and the name of the second
  // file moves up to follow the first group directly.
  EXPECT_EQ(bytes.size(), kPrefixBytes + kGroupBytes + 256);
  WindowSettingsFile back;
  back.second.ints[1][1] = 5;  // kept: the file carries no second group
  ASSERT_TRUE(DecodeWindowSettings(bytes, kMatrixFileKind, kWindowVersion, back));
  EXPECT_EQ(back.second.ints[1][1], 5);
  EXPECT_EQ(back.secondFile, s.secondFile);
  EXPECT_EQ(back.first, s.first);
}

TEST(WindowSettingsFile, DamagedFilesAreIgnoredWhole) {
  const std::string good = Encoded(Sample());
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each copy gets a single fault, so a refusal can be put down to that one check. The kind is the
  // 32-bit number at offset 0 and the version the one at offset 4.
  std::string kind = good, version0 = good, version3 = good, badReal = good;
  PutInt32(kind, 0, 442);
  PutInt32(version0, 4, 0);
  PutInt32(version3, 4, 3);
  // The offset skips the three integer arrays and lands on the top byte of the first ten-byte
  // real, which holds the sign and the high exponent bits. A non-zero exponent with the leading
  // mantissa bit clear is no valid extended number.
  badReal[kPrefixBytes + 3 * 84 + 9] = 0x40;  // unnormal first extended slot
  const Case cases[] = {{"file kind", kind},
                        {"version 0", version0},
                        {"version 3", version3},
                        {"non-canonical extended", badReal},
                        {"short", good.substr(0, good.size() - 1)},
                        {"empty", ""}};
  for (const Case& c : cases) {
    WindowSettingsFile out;
    out.header.placement.left = -77;
    EXPECT_FALSE(DecodeWindowSettings(c.bytes, kMatrixFileKind, kWindowVersion, out)) << c.name;
    EXPECT_EQ(out.header.placement.left, -77) << c.name;
  }
  // Another class of window reads its own kind only.
  WindowSettingsFile out;
  EXPECT_FALSE(DecodeWindowSettings(good, 7, kWindowVersion, out));
  // The version accepted depends on the caller: the bytes refused above under kWindowVersion pass
  // when 3 is asked for.
  EXPECT_TRUE(DecodeWindowSettings(version3, kMatrixFileKind, 3, out));
}

TEST(WindowSettingsFile, OnDisk) {
  test::TempFolder root;
  const std::string folder = root.File("tabulo");
  const WindowSettingsFile s = Sample();
  ASSERT_TRUE(WriteWindowSettings(folder, kMatrixSettingsName, s));
  WindowSettingsFile back;
  ASSERT_TRUE(
      ReadWindowSettings(folder, kMatrixSettingsName, kMatrixFileKind, kWindowVersion, back));
  EXPECT_EQ(back.first, s.first);
  EXPECT_FALSE(ReadWindowSettings(folder, "other.ini", kMatrixFileKind, kWindowVersion, back));
}

TEST(WindowDefaults, FontsAndPalette) {
  const WindowSettingsBlock b = DefaultSettingsBlock(96);
  EXPECT_EQ(FaceName(b.fonts[0]), "Courier New");
  // Heights are negative, the Windows convention for character height without internal leading. At
  // 96 dpi, 12 points give 12 * 96 / 72 = 16.
  EXPECT_EQ(b.fonts[0].height, -16);
  EXPECT_EQ(b.fonts[0].weight, 400);
  EXPECT_EQ(b.fonts[0].outPrecision, 8);
  EXPECT_EQ(b.fonts[0].clipPrecision, 2);
  EXPECT_EQ(b.fonts[0].quality, 1);
  EXPECT_EQ(b.fonts[0].pitchAndFamily, 0x31);
  EXPECT_EQ(FaceName(b.fonts[1]), "Symbol");
  EXPECT_EQ(b.fonts[1].charSet, 2);
  EXPECT_EQ(FaceName(b.fonts[4]), "Times");
  EXPECT_EQ(b.fonts[4].pitchAndFamily, 2);
  EXPECT_EQ(b.pointSizes[3], 8);
  EXPECT_EQ(b.pointSizes[9], 10);
  for (int16_t index : b.colourIndices) EXPECT_EQ(index, 19);
  EXPECT_EQ(b.palette[1], 0xffde7eu);
  EXPECT_EQ(b.palette[26], 0xffea96u);
  EXPECT_EQ(b.palette[27], 0xffffffu);
  // MulDiv rounds halves away from zero: 10 points at 120 dpi is 16.67 pixels, 9 at 100 is 12.5.
  EXPECT_EQ(FontHeightForPoints(10, 120), -17);
  EXPECT_EQ(FontHeightForPoints(9, 100), -13);
  EXPECT_EQ(FontHeightForPoints(8, 96), -11);
}

TEST(WindowHeader, StoredRectangleRule) {
  EXPECT_TRUE(RectFitsScreen(0, 0, 120, 72, 800, 600));
  // Touching the edges is allowed: 680 + 120 = 800 and 528 + 72 = 600. The smallest size accepted
  // is 120 by 72, so 119 and 71 fail below.
  EXPECT_TRUE(RectFitsScreen(680, 528, 120, 72, 800, 600));
  EXPECT_FALSE(RectFitsScreen(-1, 0, 200, 100, 800, 600));
  EXPECT_FALSE(RectFitsScreen(0, -1, 200, 100, 800, 600));
  EXPECT_FALSE(RectFitsScreen(0, 0, 119, 100, 800, 600));
  EXPECT_FALSE(RectFitsScreen(0, 0, 200, 71, 800, 600));
  EXPECT_FALSE(RectFitsScreen(700, 0, 120, 72, 800, 600));
  EXPECT_FALSE(RectFitsScreen(0, 0, 120, 601, 800, 600));
  // Left plus width exceeds the largest 32-bit integer, 2147483647. A sum in 32 bits could wrap to
  // a negative number and seem to fit.
  EXPECT_FALSE(RectFitsScreen(2147483000, 0, 2000, 100, 800, 600));
}

}  // namespace
}  // namespace tabulo
