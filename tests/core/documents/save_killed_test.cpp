// A save killed at any moment leaves the old file or the new one, never a mixture: a child
// process saves two versions in turn until it is killed, a few hundred times over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/documents/file_io.h"
#include "document_test_util.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// Two versions of equal length that differ in every block, so a mixture cannot pass for one.
std::string Version(char fill) {
  std::string bytes(256 * 1024, fill);
  for (size_t i = 0; i < bytes.size(); i += 4096) bytes[i] = char(i / 4096);
  return bytes;
}

// Everything in folder but the file itself: temporaries left behind.
size_t StrayFiles(const std::string& folder) {
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    n += e.path().filename() != "mat.ima";
  return n;
}

// In every tenth round the child saves once, says so through a pipe and waits to be killed:
// the file must then hold what it saved. In the others it saves the two versions in turn until
// it is killed after a random pause, so that kills land anywhere in a save. A killed save may
// leave its temporary only until the next save into the folder, so there is never more than
// one, and none after a last save.
TEST(SaveKilled, TargetIsAlwaysTheOldOrTheNewFile) {
  test::TempFolder folder;
  const std::string path = folder.File("mat.ima");
  const std::string versions[2] = {Version('a'), Version('b')};
  ASSERT_TRUE(SaveFileSafely(path, versions[0]));
  std::mt19937 rng(test::TestSeed());
  std::uniform_int_distribution<int> delay(0, 4000);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string before;
    ASSERT_EQ(ReadWholeFile(path, before), kOk);
    const std::string& other = before == versions[0] ? versions[1] : versions[0];
    const bool checked = round % 10 == 0;
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(saved[0]);
      if (!checked)
        for (int i = 1;; ++i) SaveFileSafely(path, versions[i % 2]);
      const char ok = SaveFileSafely(path, other) ? '1' : '0';
      [[maybe_unused]] ssize_t n = ::write(saved[1], &ok, 1);
      for (;;) ::pause();
    }
    ::close(saved[1]);
    char ok = 0;
    if (checked)
      EXPECT_EQ(::read(saved[0], &ok, 1), 1);
    else
      ::usleep(useconds_t(delay(rng)));
    ::close(saved[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::string now;
    ASSERT_EQ(ReadWholeFile(path, now), kOk);
    ASSERT_TRUE(now == versions[0] || now == versions[1]);
    if (checked) {
      EXPECT_EQ(ok, '1');
      EXPECT_TRUE(now == other) << "a finished save was not in place";
    }
    ASSERT_LE(StrayFiles(folder.path()), 1u);
  }
  ASSERT_TRUE(SaveFileSafely(path, versions[0]));
  EXPECT_EQ(StrayFiles(folder.path()), 0u);
}

}  // namespace
}  // namespace tabulo
