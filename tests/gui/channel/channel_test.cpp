// The single-instance channel under misuse and load: who may connect, when a socket left
// behind is taken over, what happens to bad or slow messages while the event loop must keep
// turning, and a long series of hand-overs.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/single_instance_message.h"
#include "gui/frame/single_instance.h"
#include "gui/gui_test.h"

namespace tabulo {
namespace {

sockaddr_un Address(const QString& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(name);
  std::memcpy(address.sun_path, path.constData(),
              std::min(size_t(path.size()), sizeof(address.sun_path) - 1));
  return address;
}

// A connected raw client, or -1.
int Connect(const QString& name) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address = Address(name);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void Send(int fd, const std::string& bytes) {
  [[maybe_unused]] ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// What the listener did with a connection: "0" answered, "closed" without an answer, or
// "open" when nothing happened within `ms` (by default only a bound for a fault).
std::string Outcome(int fd, int ms = 30000) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, ms) <= 0) return "open";
  char byte = 0;
  return ::recv(fd, &byte, 1, 0) == 1 ? std::string(1, byte) : "closed";
}

// A counter that the event loop advances every 10 ms: if it stops, the loop is blocked.
class Ticker {
 public:
  Ticker() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { ++ticks; });
    timer_.start();
  }
  std::atomic<int> ticks{0};

 private:
  QTimer timer_;
};

// Runs the event loop (a real one, not a polling wait) until `done` holds, or two minutes
// passed: a bound for a fault, far above what a loaded machine needs.
void RunLoopUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer check;
  check.setInterval(5);
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (done() || clock.elapsed() > 120000) loop.quit();
  });
  check.start();
  loop.exec();
}

class ChannelTest : public test::GuiTest {
 protected:
  QTemporaryDir folder;
  QString name = folder.path() + "/tbprprev-test";
  std::vector<std::string> received;
  SingleInstanceServer server;

  ChannelTest() {
    server.received = [this](const std::string& t) { received.push_back(t); };
  }

  // Runs `client` on a thread of its own while this thread turns the event loop.
  void WithClient(const std::function<void()>& client) {
    std::atomic<bool> finished{false};
    std::thread t([&] {
      client();
      finished = true;
    });
    RunLoopUntil([&] { return finished.load(); });
    t.join();
    // Deliveries are queued behind the answer.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
};

// Whether a process of another user (nobody) can connect to `name`; false when it cannot.
bool OtherUserConnects(const QString& name) {
  sockaddr_un address = Address(name);
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::_exit(ok ? 0 : (errno == EACCES ? 1 : 2));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 3) << "could not become another user";
  EXPECT_NE(WEXITSTATUS(status), 2) << "connect failed for another reason than access";
  return WEXITSTATUS(status) == 0;
}

TEST_F(ChannelTest, OnlyTheSameUserReachesTheSocketInTheRuntimeFolder) {
  // The runtime folder of a fresh session: the user's own, mode 0700.
  QTemporaryDir runtime;
  ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
  const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString socket = SingleInstanceName();
  if (wasSet)
    qputenv("XDG_RUNTIME_DIR", saved);
  else
    qunsetenv("XDG_RUNTIME_DIR");
  ASSERT_EQ(socket, runtime.path() + "/tbprprev-" + QString::number(::getuid()));
  ASSERT_TRUE(server.Listen(socket));

  struct stat s {};
  ASSERT_EQ(::lstat(QFile::encodeName(socket).constData(), &s), 0);
  EXPECT_TRUE(S_ISSOCK(s.st_mode));
  EXPECT_EQ(s.st_uid, ::getuid());
  EXPECT_EQ(s.st_mode & 077, 0u) << std::oct << s.st_mode;
  WithClient([&] { EXPECT_TRUE(HandOver(socket, "/tmp/a.fma", 30000)); });
  EXPECT_EQ(received, std::vector<std::string>{"/tmp/a.fma"});

  if (::geteuid() != 0) GTEST_SKIP() << "trying another user needs root";
  EXPECT_FALSE(OtherUserConnects(socket));
  // The socket's own mode keeps others out even in a folder that everyone may enter.
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  SingleInstanceServer open;
  ASSERT_TRUE(open.Listen(name));
  EXPECT_FALSE(OtherUserConnects(name));
}

TEST_F(ChannelTest, ALiveButBusyInstanceKeepsItsSocketUntilItIsGone) {
  // A listener that never accepts, as an instance stuck in a long computation: the probe
  // still connects, so the socket is not taken.
  int live = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = Address(name);
  ASSERT_EQ(::bind(live, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(live, 8), 0);
  // A second name keeps the socket's inode in use, so that a socket made in its place cannot
  // get the same number once the first is removed.
  ASSERT_EQ(
      ::link(QFile::encodeName(name).constData(), QFile::encodeName(name + "-kept").constData()),
      0);
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &before), 0);
  EXPECT_FALSE(server.Listen(name));
  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  int client = Connect(name);
  EXPECT_GE(client, 0) << "the live instance's socket was replaced";
  ::close(client);

  // Once it ended, the probe meets nobody and the same name is taken over.
  ::close(live);
  ASSERT_TRUE(server.Listen(name));
  ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  WithClient([&] { EXPECT_TRUE(HandOver(name, "/tmp/b.ima", 30000)); });
  EXPECT_EQ(received, std::vector<std::string>{"/tmp/b.ima"});
}

TEST_F(ChannelTest, BadAndSlowMessagesAreIgnoredWhileTheLoopTurns) {
  ASSERT_TRUE(server.Listen(name));
  Ticker ticker;
  struct Bad {
    const char* what;
    std::vector<std::string> pieces;  // sent one after the other
    int pauseMs;                      // between pieces
    const char* outcome;
  };
  const std::string longText = EncodeHandOver(std::string(257, 'x'));
  const std::string path = EncodeHandOver("/tmp/pieces.fma");
  // A message of 200 bytes that trickles in a byte at a time and never completes: only the
  // listener's deadline ends it, however fast or slow this machine is.
  const std::string trickled = EncodeHandOver(std::string(200, 'z'));
  std::vector<std::string> trickle{trickled.substr(0, 4)};
  for (size_t at = 4; at + 1 < trickled.size(); ++at) trickle.push_back(trickled.substr(at, 1));
  const Bad cases[] = {
      {"longer than 256 bytes", {longText}, 0, "closed"},
      {"a length of 4 GB and no text", {"\xff\xff\xff\xff"}, 0, "closed"},
      {"a line feed", {EncodeHandOver("/tmp/a\nb.fma")}, 0, "0"},
      {"terminal escapes", {EncodeHandOver("\x1b]0;x\x07")}, 0, "0"},
      {"a zero byte", {EncodeHandOver(std::string("/tmp/a\0.fma", 11))}, 0, "0"},
      {"a message that trickles in for longer than two seconds", trickle, 100, "closed"},
  };
  std::vector<int> ticksDuring;
  WithClient([&] {
    for (const Bad& c : cases) {
      SCOPED_TRACE(c.what);
      int fd = Connect(name);
      ASSERT_GE(fd, 0);
      const int start = ticker.ticks;
      std::string outcome = "open";
      for (size_t i = 0; i < c.pieces.size() && outcome == "open"; ++i) {
        if (i > 0) outcome = Outcome(fd, c.pauseMs);
        if (outcome == "open") Send(fd, c.pieces[i]);
      }
      if (outcome == "open") outcome = Outcome(fd);
      EXPECT_EQ(outcome, c.outcome);
      ticksDuring.push_back(ticker.ticks - start);
      ::close(fd);
    }
    // Pieces that make up the message in time are one message.
    int fd = Connect(name);
    for (size_t at = 0; at < path.size(); at += 3) {
      Send(fd, path.substr(at, 3));
      ::usleep(2000);
    }
    EXPECT_EQ(Outcome(fd), "0");
    ::close(fd);
  });
  EXPECT_EQ(received, std::vector<std::string>{"/tmp/pieces.fma"});
  // While the slow message hung, the loop went on turning.
  ASSERT_EQ(ticksDuring.size(), std::size(cases));
  EXPECT_GE(ticksDuring.back(), 2);
}

TEST_F(ChannelTest, AThousandHandOversInARowAreEachReceivedOnce) {
  ASSERT_TRUE(server.Listen(name));
  std::vector<std::string> expected;
  int answered = 0;
  WithClient([&] {
    for (int i = 0; i < 1000; ++i) {
      std::string text = "/tmp/hand over " + std::to_string(i) + ".fma";
      // Every tenth is spoilt: answered, but not opened.
      if (i % 10 == 9)
        text[4] = '\n';
      else
        expected.push_back(text);
      if (HandOver(name, text, 30000)) ++answered;
    }
  });
  EXPECT_EQ(answered, 1000);
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_EQ(received, expected);
  // And it still listens.
  WithClient([&] { EXPECT_TRUE(HandOver(name, "/tmp/last.cma", 30000)); });
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), "/tmp/last.cma");
}

}  // namespace
}  // namespace tabulo
