#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/documents/file_io.h"
#include "core/documents/matrix_file.h"
#include "document_test_util.h"

namespace tabulo {
namespace {

std::string Contents(const std::string& path) {
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(path, bytes), kOk);
  return bytes;
}

size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.exists() ? 1 : 0;
  return n;
}

class SaveSafely : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    path_ = folder_.File("mat1.fma");
    ASSERT_TRUE(SaveFileSafely(path_, "old contents"));
  }
  // The old file is whole and nothing else was left behind.
  void ExpectOldFileKept() {
    EXPECT_EQ(Contents(path_), "old contents");
    EXPECT_EQ(EntriesIn(folder_.path()), 1u);
  }
  MatrixFile Sample() { return test::SampleFile(test::RealMatrix(2, 3)); }

  test::TempFolder folder_;
  std::string path_;
};

TEST_F(SaveSafely, ReplacesTheFileAndKeepsItsPermissions) {
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  ASSERT_EQ(WriteMatrixFile(path_, Sample()), kOk);
  EXPECT_EQ(Contents(path_).size(), 1113u);
  struct stat info;
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesIn(folder_.path()), 1u);
}

TEST_F(SaveSafely, ReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root; see WriteFailure";
  ASSERT_EQ(::chmod(folder_.path().c_str(), 0500), 0);
  EXPECT_EQ(WriteMatrixFile(path_, Sample()), kCannotSave);
  ASSERT_EQ(::chmod(folder_.path().c_str(), 0700), 0);
  ExpectOldFileKept();
}

// A file-size limit makes the write itself fail half way, for root as for anyone.
TEST_F(SaveSafely, WriteFailureKeepsTheOldFileAndRemovesTheTemporary) {
  struct rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 100;
  void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status status = WriteMatrixFile(path_, Sample());
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(status, kCannotSave);
  ExpectOldFileKept();
}

TEST_F(SaveSafely, RenameFailureRemovesTheTemporary) {
  const std::string target = folder_.File("busy");
  ASSERT_TRUE(std::filesystem::create_directory(target));
  ASSERT_TRUE(SaveFileSafely(target + "/inside", "x"));
  EXPECT_FALSE(SaveFileSafely(target, "new"));
  EXPECT_EQ(EntriesIn(folder_.path()), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST_F(SaveSafely, MissingFolderFails) {
  EXPECT_EQ(WriteMatrixFile(folder_.File("no/such/mat.fma"), Sample()), kCannotSave);
  ExpectOldFileKept();
}

TEST(EnsureFolder, CreatesMissingParents) {
  test::TempFolder folder;
  const std::string deep = folder.File("a/b/c");
  EXPECT_TRUE(EnsureFolder(deep));
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  EXPECT_TRUE(EnsureFolder(deep));
  ASSERT_TRUE(SaveFileSafely(folder.File("plain"), "x"));
  EXPECT_FALSE(EnsureFolder(folder.File("plain")));
  EXPECT_FALSE(EnsureFolder(folder.File("plain/below")));
}

}  // namespace
}  // namespace tabulo
