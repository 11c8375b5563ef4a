#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/documents/file_io.h"
#include "core/documents/matrix_file.h"
#include "document_test_util.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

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

// A link keeps pointing at the file, which gets the new contents: the temporary goes beside
// the file the link names (relative links are read from their own folder), through chains and
// to a file not yet made. A loop of links saves nothing.
TEST_F(SaveSafely, ALinkIsFollowedAndKept) {
  fs::create_directory(folder_.File("real"));
  ASSERT_TRUE(SaveFileSafely(folder_.File("real/t.fma"), "old"));
  fs::create_symlink("real/t.fma", folder_.File("link.fma"));
  fs::create_symlink("link.fma", folder_.File("chain.fma"));
  fs::create_symlink("real/new.fma", folder_.File("ahead.fma"));
  ASSERT_TRUE(SaveFileSafely(folder_.File("chain.fma"), "new"));
  ASSERT_TRUE(SaveFileSafely(folder_.File("ahead.fma"), "made"));
  EXPECT_TRUE(fs::is_symlink(folder_.File("link.fma")));
  EXPECT_TRUE(fs::is_symlink(folder_.File("chain.fma")));
  EXPECT_TRUE(fs::is_symlink(folder_.File("ahead.fma")));
  EXPECT_EQ(Contents(folder_.File("real/t.fma")), "new");
  EXPECT_EQ(Contents(folder_.File("real/new.fma")), "made");
  EXPECT_EQ(EntriesIn(folder_.File("real")), 2u);

  fs::create_symlink("loop-b", folder_.File("loop-a"));
  fs::create_symlink("loop-a", folder_.File("loop-b"));
  EXPECT_FALSE(SaveFileSafely(folder_.File("loop-a"), "x"));
  EXPECT_TRUE(fs::is_symlink(folder_.File("loop-a")));
}

// A rename would split the names: the file is written in place, longer or shorter.
TEST_F(SaveSafely, AFileWithOtherHardLinksIsWrittenInPlace) {
  const std::string other = folder_.File("other.fma");
  fs::create_hard_link(path_, other);
  for (const char* text : {"new and longer contents", "short"}) {
    ASSERT_TRUE(SaveFileSafely(path_, text));
    EXPECT_EQ(Contents(path_), text);
    EXPECT_EQ(Contents(other), text);
  }
  EXPECT_EQ(fs::hard_link_count(path_), 2u);
  EXPECT_EQ(EntriesIn(folder_.path()), 2u);
}

// The temporary of a save on this host whose process is gone is removed by the next save into
// its folder; those of a live process or of another host, names that are not this program's,
// and folders stay.
TEST_F(SaveSafely, TemporariesOfKilledSavesAreRemovedByTheNextSave) {
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  const auto temporary = [&](const std::string& of, const std::string& owner) {
    return folder_.File("." + of + ".tabulo-save-" + owner);
  };
  // No process has a number above the kernel's limit of 2^22.
  const std::string here = std::string(host) + "-";
  const std::string gone = temporary("mat1.fma", here + "99999999-0");
  const std::string live = temporary("x.fma", here + "1-3");
  const std::string mine = temporary("x.fma", here + std::to_string(::getpid()) + "-7");
  const std::string elsewhere = temporary("x.fma", "other-host-99999999-0");
  const std::string foreign = temporary("x.fma", here + "9x-0");
  const std::string folderLike = temporary("y.fma", here + "99999999-1");
  for (const std::string& p : {gone, live, mine, elsewhere, foreign}) std::ofstream(p) << "t";
  fs::create_directory(folderLike);
  ASSERT_TRUE(SaveFileSafely(path_, "new"));
  EXPECT_FALSE(fs::exists(gone));
  for (const std::string& p : {live, mine, elsewhere, foreign, folderLike})
    EXPECT_TRUE(fs::exists(p)) << p;
}

// Permission bits do not stop root: as root the saves run in a child that has become the
// unprivileged user 65534, otherwise right here.
bool AsUnprivileged(const std::function<bool()>& save) {
  if (::geteuid() != 0) return save();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    ::_exit(save() ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 3) << "could not become another user";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder that allows no new file takes no temporary: a writable file in it is written in
// place, a read-only one keeps its contents.
TEST(SaveInReadOnlyFolder, AWritableFileIsWrittenInPlaceAReadOnlyOneIsKept) {
  test::TempFolder root;
  ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
  const std::string folder = root.File("shut");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const std::string writable = folder + "/w.fma", readOnly = folder + "/r.fma";
  for (const std::string& p : {writable, readOnly}) ASSERT_TRUE(SaveFileSafely(p, "old"));
  ASSERT_EQ(::chmod(writable.c_str(), 0644), 0);
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  if (::geteuid() == 0) {
    for (const std::string& p : {folder, writable, readOnly})
      ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  EXPECT_TRUE(AsUnprivileged([&] { return SaveFileSafely(writable, "new contents"); }));
  EXPECT_FALSE(AsUnprivileged([&] { return SaveFileSafely(readOnly, "new contents"); }));
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(Contents(writable), "new contents");
  EXPECT_EQ(Contents(readOnly), "old");
  EXPECT_EQ(EntriesIn(folder), 2u);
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
