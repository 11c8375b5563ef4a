// Opening reads only what a document file can be: a FIFO, a device or a file longer than its
// headers allow is refused at once, before anything past the headers is read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/documents/file_io.h"
#include "core/documents/frame_settings.h"
#include "core/documents/matrix_file.h"
#include "core/documents/window_settings_file.h"
#include "document_test_util.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

// Three gigabytes that take no room on the disk.
constexpr off_t kSparseSize = off_t(3) << 30;

void Resize(const std::string& path, off_t size) {
  ASSERT_EQ(::truncate(path.c_str(), size), 0) << path;
}

// The readers of the matrix file and of both settings files, on `name` in folder: true for
// each one that accepted what it found.
struct Readers {
  bool matrix, windowSettings, frameSettings;
};
Readers ReadAll(const std::string& folder) {
  MatrixFile f;
  WindowSettingsFile w;
  FrameSettingsFile s;
  return {ReadMatrixFile(folder + "/x.fma", mkReal, f) == kOk,
          ReadWindowSettings(folder, kMatrixSettingsName, kMatrixFileKind, kWindowVersion, w),
          ReadFrameSettings(folder, s)};
}

TEST(GuardedReading, AFifoADeviceAndAFolderAreRefusedAtOnce) {
  const char* names[] = {"x.fma", kMatrixSettingsName, kFrameSettingsName};
  // A FIFO would hold the program until a writer comes; /dev/zero would never end.
  const struct {
    const char* what;
    void (*make)(const std::string& path);
  } cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    for (const char* name : names) c.make(folder.File(name));
    const Readers r = ReadAll(folder.path());
    EXPECT_FALSE(r.matrix) << c.what;
    EXPECT_FALSE(r.windowSettings) << c.what;
    EXPECT_FALSE(r.frameSettings) << c.what;
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(folder.File("x.fma"), bytes), kCannotOpen) << c.what;
  }
}

// A sound file stays sound up to the largest length its headers allow (here the longest
// notes); one byte more, or three sparse gigabytes, and it is refused.
TEST(GuardedReading, AFileLongerThanItsHeadersAllowIsRefused) {
  test::TempFolder folder;
  const std::string real = folder.File("x.fma");
  ASSERT_EQ(WriteMatrixFile(real, test::SampleFile(test::RealMatrix(2, 3))), kOk);
  const off_t largest = off_t(fs::file_size(real)) - 3 + 2 + 32767;
  TMatData integer;
  ASSERT_EQ(MakeMatrix(integer, mkInteger, 1, 1), kOk);
  const std::string exact = folder.File("y.ima");
  ASSERT_EQ(WriteMatrixFile(exact, test::SampleFile(integer)), kOk);
  const off_t largestExact = off_t(fs::file_size(exact)) - 3 + 2 + 32767;

  const struct {
    std::string path;
    MatKind kind;
    off_t size;
    Status status;
  } cases[] = {
      {real, mkReal, largest, kOk},
      {real, mkReal, largest + 1, kCannotOpen},
      {real, mkReal, kSparseSize, kCannotOpen},
      {exact, mkInteger, largestExact, kOk},
      {exact, mkInteger, largestExact + 1, kCannotOpen},
      {exact, mkInteger, kSparseSize, kCannotOpen},
  };
  for (const auto& c : cases) {
    Resize(c.path, c.size);
    MatrixFile f;
    EXPECT_EQ(ReadMatrixFile(c.path, c.kind, f), c.status) << c.path << " of " << c.size;
  }

  // A sparse file of zeros, as the header of nothing.
  Resize(real, 0);
  Resize(real, kSparseSize);
  MatrixFile f;
  EXPECT_EQ(ReadMatrixFile(real, mkReal, f), kCannotOpen);
}

TEST(GuardedReading, SettingsFilesLongerThanTheirHeadersAllowAreIgnored) {
  test::TempFolder folder;
  WindowSettingsFile w;
  ASSERT_TRUE(WriteWindowSettings(folder.path(), kMatrixSettingsName, w));
  ASSERT_TRUE(WriteFrameSettings(folder.path(), FrameSettingsFile{}));
  const std::string window = folder.File(kMatrixSettingsName);
  const std::string frame = folder.File(kFrameSettingsName);
  const off_t windowSize = off_t(fs::file_size(window));
  EXPECT_TRUE(ReadAll(folder.path()).windowSettings);
  EXPECT_TRUE(ReadAll(folder.path()).frameSettings);
  for (off_t extra : {off_t(1), kSparseSize}) {
    Resize(window, windowSize + extra);
    Resize(frame, off_t(kFrameSettingsBytes) + extra);
    const Readers r = ReadAll(folder.path());
    EXPECT_FALSE(r.windowSettings) << extra;
    EXPECT_FALSE(r.frameSettings) << extra;
  }
}

}  // namespace
}  // namespace tabulo
