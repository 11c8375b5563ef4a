#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

#include "gui/frame/single_instance.h"
#include "gui/gui_test.h"

namespace tabulo {
namespace {

// Runs the event loop until `done` holds or the time is up; the time is only a bound for a
// fault, far above what a loaded machine needs.
template <class F>
bool WaitFor(F done, int ms = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    usleep(2000);
  }
  return done();
}

// Connects a raw client and sends `bytes` as they are, then closes.
void SendRaw(const QString& name, const std::string& bytes) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  QByteArray path = name.toLocal8Bit();
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
  ::close(fd);
}

std::string Message(const std::string& text) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[size_t(i)] = char((text.size() >> (8 * i)) & 0xff);
  return out + text;
}

class SingleInstanceTest : public test::GuiTest {
 protected:
  QTemporaryDir folder;
  QString name = folder.path() + "/tbprprev-test";
  std::vector<std::string> received;
  SingleInstanceServer server;

  SingleInstanceTest() {
    server.received = [this](const std::string& t) { received.push_back(t); };
  }
};

TEST_F(SingleInstanceTest, TheNameIsPerUserInTheRuntimeFolder) {
  QString n = SingleInstanceName();
  EXPECT_TRUE(n.endsWith("/tbprprev-" + QString::number(::getuid())));
}

TEST_F(SingleInstanceTest, AMessageReachesTheListenerAndOnlyTheSameUserMayConnect) {
  EXPECT_FALSE(HandOver(name, "nothing listens", 200));
  ASSERT_TRUE(server.Listen(name));
  EXPECT_EQ(QFileInfo(name).permissions() &
                (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
            QFile::Permissions());
  EXPECT_TRUE(HandOver(name, "/tmp/a b.fma", 100));
  ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
  EXPECT_EQ(received, std::vector<std::string>{"/tmp/a b.fma"});

  // A second listener on the same name meets a live instance.
  SingleInstanceServer other;
  EXPECT_FALSE(other.Listen(name));
}

TEST_F(SingleInstanceTest, LongIncompleteOrBinaryMessagesAreIgnored) {
  ASSERT_TRUE(server.Listen(name));
  SendRaw(name, Message(std::string(257, 'x')));
  SendRaw(name, Message("/tmp/whole.fma").substr(0, 8));
  SendRaw(name, Message(std::string("a\0b", 3)));
  SendRaw(name, Message(std::string(256, 'y')));
  ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(received, std::vector<std::string>{std::string(256, 'y')});
}

TEST_F(SingleInstanceTest, AStaleSocketIsTakenOver) {
  // A socket file whose owner is gone: bound, never listened on, closed.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  QByteArray path = name.toLocal8Bit();
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(name));
  EXPECT_FALSE(HandOver(name, "x", 200));
  ASSERT_TRUE(server.Listen(name));
  EXPECT_TRUE(HandOver(name, "/tmp/m.ima", 100));
  EXPECT_TRUE(WaitFor([&] { return !received.empty(); }));
}

#ifdef TABULO_PROGRAM
// Two starts of the program: the second hands its arguments over and ends with 0 at once, the
// first keeps running; after the first is killed, its stale socket does not stop a new start.
TEST(TwoPrograms, TheSecondStartHandsOverAndEnds) {
  test::App();
  QTemporaryDir home;
  QDir(home.path()).mkdir("run");
  QFile::setPermissions(home.path() + "/run",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
  env.insert("XDG_CONFIG_HOME", home.path() + "/config");
  const QString socket = home.path() + "/run/tbprprev-" + QString::number(::getuid());

  auto start = [&](QProcess& p, const QStringList& args) {
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(TABULO_PROGRAM, args);
    ASSERT_TRUE(p.waitForStarted(30000));
  };
  QProcess first;
  start(first, {});
  ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(socket); }, 60000));

  QProcess second;
  start(second, {"/tmp/no", "such.txt"});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  first.kill();
  first.waitForFinished(30000);
  ASSERT_TRUE(QFileInfo::exists(socket));  // left behind by the killed instance
  QProcess third;
  start(third, {});
  // It takes the socket over and runs as the first instance.
  EXPECT_TRUE(WaitFor([&] { return HandOver(socket, "", 3000); }, 60000));
  EXPECT_EQ(third.state(), QProcess::Running);
  third.kill();
  third.waitForFinished(30000);
}
#endif

}  // namespace
}  // namespace tabulo
