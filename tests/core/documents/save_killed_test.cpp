// A save killed at any moment leaves the old file or the new one, never a mixture: a child
// process saves two versions in turn until it is killed, a few hundred times over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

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

TEST(SaveKilled, TargetIsAlwaysTheOldOrTheNewFile) {
  test::TempFolder folder;
  const std::string path = folder.File("mat.ima");
  const std::string versions[2] = {Version('a'), Version('b')};
  ASSERT_TRUE(SaveFileSafely(path, versions[0]));
  std::mt19937 rng(test::TestSeed());
  std::uniform_int_distribution<int> delay(0, 4000);
  int newSeen = 0;
  for (int round = 0; round < 300; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1;; ++i) SaveFileSafely(path, versions[i % 2]);
    }
    ::usleep(useconds_t(delay(rng)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::string now;
    ASSERT_EQ(ReadWholeFile(path, now), kOk) << "round " << round;
    ASSERT_TRUE(now == versions[0] || now == versions[1]) << "round " << round;
    newSeen += now == versions[1];
  }
  // Some kills came after a finished save, so the rounds did reach the rename.
  EXPECT_GT(newSeen, 0);
}

}  // namespace
}  // namespace tabulo
