/*
 * Saves a window's settings to a file in the settings folder and loads them into a second, fresh
 * window. SettingsFileOf gathers the window state and the document fields into one record, and
 * ApplySettingsFile spreads a record out again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/toolkit/window_state.h"
#include "core/documents/settings_folder.h"

namespace tabulo {
namespace {

// A window's settings written to its settings file and read into a fresh window come back
// whole, the fonts byte for byte.
TEST(WindowSettings, FileRoundTrip) {
  WindowState s;
  DocumentFields f;
  // The kind and version are the keys of the file: the reader below has to ask for 77 and 2, and
  // asking for 78 is refused.
  s.fileKind = 77;
  s.version = 2;
  f.placement.left = 10, f.placement.top = 20, f.placement.width = 300, f.placement.height = 200;
  f.print.values[1] = 1.5L;
  f.print.values[0] = -2;
  f.print.values[3] = 0.5L;
  s.delay = 250;
  s.values[3] = 99;
  f.settings.palette[5] = 0x123456;
  f.settings.colourIndices[0] = 4;
  f.settings.fonts[1].faceName[31] = 'x';  // a byte no font dialog would write
  s.secondTables.ints[2][20] = 7;
  s.secondFile[0] = 'q';
  std::string folder = SettingsFolder();
  ASSERT_TRUE(WriteWindowSettings(folder, "toolkit-test.ini", SettingsFileOf(s, RefsTo(f))));

  WindowState back;
  DocumentFields backFields;
  // The record starts with the fresh window's values, is filled by the read, and reaches the
  // window only when it is applied.
  WindowSettingsFile file = SettingsFileOf(back, RefsTo(backFields));
  ASSERT_TRUE(ReadWindowSettings(folder, "toolkit-test.ini", 77, 2, file));
  ApplySettingsFile(file, back, RefsTo(backFields));
  EXPECT_EQ(backFields.settings, f.settings);
  EXPECT_EQ(backFields.placement.left, 10);
  EXPECT_EQ(backFields.placement.height, 200);
  EXPECT_NEAR(double(backFields.print.values[1]), 1.5, 1e-9);
  EXPECT_LT(backFields.print.values[0], 0);
  EXPECT_EQ(back.delay, 250);
  EXPECT_EQ(back.values[3], 99);
  // This value was not changed before saving, so the default 24 must survive the trip.
  EXPECT_EQ(back.values[0], 24);
  EXPECT_EQ(back.secondTables.ints[2][20], 7);
  EXPECT_EQ(back.secondFile[0], 'q');

  DocumentFields none;
  WindowSettingsFile refused = SettingsFileOf(WindowState{}, RefsTo(none));
  EXPECT_FALSE(ReadWindowSettings(folder, "toolkit-test.ini", 78, 2, refused));
  std::filesystem::remove(SettingsPath(folder, "toolkit-test.ini"));
}

}  // namespace
}  // namespace tabulo
