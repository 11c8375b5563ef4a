// The single instance's place and sockets: private folders, display names, the lock, and who
// may talk to whom. The cases with another user run as root only, in forked children that
// become the unprivileged user "nobody".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line_files.h"
#include "app/single_instance_channel.h"

namespace tabulo {
namespace {

constexpr uid_t kNobody = 65534;

// A fresh folder of the test's own, removed with what it holds.
struct Scratch {
  std::string path;
  Scratch() {
    char name[] = "/tmp/tabulo-instance-test-XXXXXX";
    EXPECT_NE(::mkdtemp(name), nullptr);
    path = name;
  }
  ~Scratch() { std::system(("rm -rf '" + path + "'").c_str()); }
};

TEST(InstancePlace, APrivateFolderPerUserAndASocketPerDisplay) {
  EXPECT_EQ(InstanceFolderPath("/run/user/1000", "/var/tmp", 1000), "/run/user/1000/tabulo");
  EXPECT_EQ(InstanceFolderPath("", "/var/tmp", 1000), "/var/tmp/tabulo-1000");
  EXPECT_EQ(InstanceFolderPath("", "", 1000), "/tmp/tabulo-1000");

  const struct {
    const char* wayland;
    const char* x;
    const char* name;
  } names[] = {
      {"", "", "instance"},
      {"", ":0", "instance-%3A0"},
      {"", ":1", "instance-%3A1"},
      {"", "localhost:10.0", "instance-localhost%3A10.0"},
      {"wayland-0", ":0", "instance-wayland-0"},  // the session's own display first
      {"/run/user/1000/w 1", "", "instance-%2Frun%2Fuser%2F1000%2Fw%201"},
      {"", "../..", "instance-..%2F.."},
  };
  for (const auto& n : names) EXPECT_EQ(InstanceSocketName(n.wayland, n.x), n.name);
  // The traversal case stays one name inside the folder.
  EXPECT_EQ(InstanceSocketName("", "../..").find('/'), std::string::npos);
}

TEST(InstancePlace, OnlyAFolderOfTheUserWithNoAccessForOthersIsUsed) {
  Scratch s;
  const std::string fresh = s.path + "/fresh";
  EXPECT_EQ(PreparePrivateFolder(fresh), 0);
  struct stat info;
  ASSERT_EQ(::lstat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(PreparePrivateFolder(fresh), 0);  // again: it exists and is fine

  const std::string open = s.path + "/open";
  ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
  const std::string link = s.path + "/link";
  ASSERT_EQ(::symlink(fresh.c_str(), link.c_str()), 0);
  const std::string file = s.path + "/file";
  ASSERT_EQ(std::system(("touch '" + file + "'").c_str()), 0);
  const struct {
    std::string folder;
    int problem;
  } refused[] = {
      {open, 2115},  // others may enter
      {link, 2113},  // a symbolic link, even to a good folder
      {file, 2113},  // not a folder
      {s.path + "/no/such", 2116},
  };
  for (const auto& r : refused) EXPECT_EQ(PreparePrivateFolder(r.folder), r.problem) << r.folder;

  // Without a safe place the start runs alone and says why.
  InstancePlace place = PlaceOfSocket(open + "/instance");
  EXPECT_TRUE(place.socket.empty());
  const InstanceStart start = StartInstance(place, {"/tmp/a.fma"}, 100);
  EXPECT_EQ(start.kind, InstanceStart::kAlone);
  EXPECT_EQ(start.problem, 2115);
  EXPECT_NE(NoInstanceNote(place).find("sem instância única: " + open + " outros usuários"),
            std::string::npos)
      << NoInstanceNote(place);
}

TEST(InstanceStart, TheFirstStartListensAndTheNextHandsEachTextOver) {
  Scratch s;
  const InstancePlace place = PlaceOfSocket(s.path + "/instance-%3A0");
  ASSERT_FALSE(place.socket.empty());
  const InstanceStart first = StartInstance(place, {"/tmp/x.fma"}, 100);
  ASSERT_EQ(first.kind, InstanceStart::kServe);
  struct stat info;
  ASSERT_EQ(::lstat(place.socket.c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 077, 0u);

  // The second start runs in a child, as a program would; the parent serves.
  pid_t child = ::fork();
  if (child == 0) {
    const InstanceStart second = StartInstance(place, {"/tmp/a.fma", "/tmp/b c.ima"}, 5000);
    ::_exit(second.kind == InstanceStart::kHandedOver ? 0 : 1);
  }
  std::vector<std::string> texts;
  while (texts.size() < 2) {
    int fd = -1;
    pollfd p{first.listenFd, POLLIN, 0};
    ASSERT_GT(::poll(&p, 1, 10000), 0);
    while ((fd = AcceptSameUser(first.listenFd)) >= 0) {
      HandOverReader reader;
      Step step;
      pollfd c{fd, POLLIN, 0};
      while ((step = ReadHandOverStep(fd, reader)) == Step::kWaiting) ::poll(&c, 1, 10000);
      ASSERT_EQ(step, Step::kAnswer);
      AnswerHandOver(fd);
      ::close(fd);
      texts.push_back(reader.text());
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(texts, (std::vector<std::string>{"/tmp/a.fma", "/tmp/b c.ima"}));

  // Once the listener is gone its socket is stale, and the next start takes the place over.
  ::close(first.listenFd);
  const InstanceStart third = StartInstance(place, {""}, 100);
  EXPECT_EQ(third.kind, InstanceStart::kServe);
  ::close(third.listenFd);
}

TEST(InstanceStart, AStartWaitsWhileAnotherHoldsTheLock) {
  Scratch s;
  const InstancePlace place = PlaceOfSocket(s.path + "/instance");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // The test holds the lock as a start in its turn would.
  const int held = ::open(place.lock.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(held);  // the parent's hold only
    // Tries the lock without waiting: it must be taken; then waits for it as a start does.
    char byte = int(::flock(::open(place.lock.c_str(), O_RDWR), LOCK_EX | LOCK_NB) == 0);
    [[maybe_unused]] ssize_t n = ::write(ready[1], &byte, 1);
    const InstanceStart start = StartInstance(place, {"/tmp/a.fma"}, 5000);
    ::_exit(start.kind == InstanceStart::kServe ? 0 : 1);
  }
  char tookIt = 1;
  ASSERT_EQ(::read(ready[0], &tookIt, 1), 1);
  EXPECT_EQ(tookIt, 0) << "the lock did not keep the other start out";
  struct stat info;
  EXPECT_NE(::lstat(place.socket.c_str(), &info), 0) << "it listened without the lock";
  ::close(held);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(::lstat(place.socket.c_str(), &info), 0);
}

TEST(CommandLineFiles, OneJoinedPathOrEachFileThatExists) {
  const auto exists = [](const std::string& p) {
    return p == "/a b.fma" || p == "/a" || p == "/c.ima" || p == "/d.cma";
  };
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
  } cases[] = {
      {{}, {}},
      {{"/x.fma"}, {"/x.fma"}},                                   // missing: reported on opening
      {{"/a", "b.fma"}, {"/a b.fma"}},                            // the joined path exists
      {{"/c.ima", "/d.cma"}, {"/c.ima", "/d.cma"}},               // several selected files
      {{"/c.ima", "/gone.fma", "/d.cma"}, {"/c.ima", "/d.cma"}},  // those that exist, in order
      {{"/no", "such.fma"}, {"/no such.fma"}},                    // none exists: as one path
  };
  for (const auto& c : cases) EXPECT_EQ(FilesOfCommandLine(c.arguments, exists), c.files);
}

// Runs `body` in a child that has become the user nobody; its exit code, or -1.
template <class F>
int AsNobody(F body) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstanceUsers, AnotherUserNeitherReachesTheListenerNorReceivesTheFiles) {
  if (::geteuid() != 0) GTEST_SKIP() << "trying another user needs root";
  Scratch s;
  ASSERT_EQ(::chmod(s.path.c_str(), 0777), 0);

  // A folder of someone else is not used, whatever its mode.
  const std::string theirs = s.path + "/theirs";
  ASSERT_EQ(::mkdir(theirs.c_str(), 0700), 0);
  ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(PreparePrivateFolder(theirs), 2114);

  // The listener drops a connection from another user, even when the socket lets it in.
  const std::string socket = s.path + "/mine";
  const int listenFd = ListenAt(socket);
  ASSERT_GE(listenFd, 0);
  ASSERT_EQ(::chmod(socket.c_str(), 0666), 0);
  const int sent = AsNobody([&] {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return 2;
    const std::string m = EncodeHandOver("/tmp/stolen.fma");
    if (::send(fd, m.data(), m.size(), MSG_NOSIGNAL) != ssize_t(m.size())) return 3;
    return 0;
  });
  ASSERT_EQ(sent, 0);
  EXPECT_EQ(AcceptSameUser(listenFd), -1);  // the connection was there, and was dropped
  ::close(listenFd);

  // A listener of another user gets nothing: refused by the socket file's owner, and, with a
  // file that looks like ours, by the listener's credentials.
  const std::string foreign = s.path + "/foreign";
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    const int fd = ListenAt(foreign);
    char ok = fd >= 0 ? 1 : 0;
    [[maybe_unused]] ssize_t n = ::write(ready[1], &ok, 1);
    n = ::read(done[0], &ok, 1);
    // Whatever connected must have sent nothing.
    int c = fd >= 0 ? ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK) : -1;
    char byte;
    ::_exit(c >= 0 && ::recv(c, &byte, 1, MSG_DONTWAIT) > 0 ? 1 : 0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 1);
  int fd = -1;
  EXPECT_EQ(ConnectToInstance(foreign, fd), Probe::kForeign);
  ASSERT_EQ(::lchown(foreign.c_str(), 0, 0), 0);
  EXPECT_EQ(ConnectToInstance(foreign, fd), Probe::kForeign);
  EXPECT_EQ(fd, -1);
  InstancePlace place;
  place.folder = s.path;
  place.socket = foreign;
  place.lock = foreign + ".lock";
  const InstanceStart start = StartInstance(place, {"/tmp/secret.fma"}, 100);
  EXPECT_EQ(start.kind, InstanceStart::kAlone);
  EXPECT_EQ(start.problem, 2117);
  [[maybe_unused]] ssize_t n = ::write(done[1], &ok, 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace tabulo
