#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

#include "app/single_instance_place.h"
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
// Starts of the program itself, offscreen, in a session of their own: a runtime folder and an
// X display name that no other test uses.
class Programs : public ::testing::Test {
 protected:
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  std::vector<std::unique_ptr<QProcess>> started;

  Programs() {
    test::App();
    QDir(home.path()).mkdir("run");
    QFile::setPermissions(home.path() + "/run",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", ":77");
  }
  ~Programs() override {
    for (auto& p : started) {
      p->kill();
      p->waitForFinished(30000);
    }
  }
  QString Socket(const QString& display = ":77") const {
    return home.path() + "/run/tabulo/" +
           QString::fromStdString(InstanceSocketName("", display.toStdString()));
  }
  QProcess& Start(const QStringList& args) {
    started.push_back(std::make_unique<QProcess>());
    QProcess& p = *started.back();
    p.setProcessEnvironment(env);
    p.start(TABULO_PROGRAM, args);
    EXPECT_TRUE(p.waitForStarted(30000));
    return p;
  }
};

// Two starts of the program: the second hands its arguments over and ends with 0, the first
// keeps running; after the first is killed, its stale socket does not stop a new start.
TEST_F(Programs, TheSecondStartHandsOverAndEnds) {
  QProcess& first = Start({});
  ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(Socket()); }, 60000));

  QProcess& second = Start({"/tmp/no", "such.txt"});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  first.kill();
  first.waitForFinished(30000);
  ASSERT_TRUE(QFileInfo::exists(Socket()));  // left behind by the killed instance
  QProcess& third = Start({});
  ASSERT_TRUE(WaitFor([&] { return HandOver(Socket(), "", 3000); }, 60000));
  EXPECT_EQ(third.state(), QProcess::Running);  // it runs as the first instance
}

// Starts at the same moment take turns at the lock: while the test holds it, two copies are
// started; once it is released, exactly one listens and the other hands over and ends.
TEST_F(Programs, SimultaneousStartsGiveOneInstance) {
  QDir(home.path() + "/run").mkdir("tabulo");
  QFile::setPermissions(home.path() + "/run/tabulo",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray lockPath = QFile::encodeName(Socket() + ".lock");
  const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  QProcess& a = Start({});
  QProcess& b = Start({});
  EXPECT_FALSE(QFileInfo::exists(Socket()));  // neither may listen while the lock is held
  ::close(lock);

  ASSERT_TRUE(WaitFor(
      [&] { return a.state() != QProcess::Running || b.state() != QProcess::Running; }, 60000));
  QProcess& ended = a.state() != QProcess::Running ? a : b;
  QProcess& server = &ended == &a ? b : a;
  ended.waitForFinished(30000);
  EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ended.exitCode(), 0);
  EXPECT_EQ(server.state(), QProcess::Running);
  EXPECT_TRUE(HandOver(Socket(), "", 3000));  // the one server answers
}

// Each desktop session has its own copy: a start on another display does not hand over.
TEST_F(Programs, EachDisplayHasItsOwnInstance) {
  QProcess& first = Start({});
  ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(Socket()); }, 60000));
  env.insert("DISPLAY", ":78");
  QProcess& other = Start({});
  ASSERT_TRUE(WaitFor([&] { return HandOver(Socket(":78"), "", 3000); }, 60000));
  EXPECT_EQ(other.state(), QProcess::Running);
  EXPECT_EQ(first.state(), QProcess::Running);
}

// A folder that is not safe: the program runs without a single instance and says so.
TEST_F(Programs, AnUnsafeFolderMeansNoSingleInstanceAndANote) {
  QDir(home.path()).mkdir("elsewhere");
  ASSERT_TRUE(QFile::link(home.path() + "/elsewhere", home.path() + "/run/tabulo"));
  QProcess& p = Start({});
  p.setReadChannel(QProcess::StandardError);
  ASSERT_TRUE(WaitFor(
      [&] {
        p.waitForReadyRead(50);
        return p.peek(4096).contains('\n') || p.state() != QProcess::Running;
      },
      60000));
  const QByteArray note = p.readAllStandardError();
  EXPECT_TRUE(note.contains("tabulo: segue sem inst\xc3\xa2ncia \xc3\xbanica: "))
      << note.constData();
  EXPECT_TRUE(note.contains("n\xc3\xa3o \xc3\xa9 uma pasta")) << note.constData();
  EXPECT_EQ(p.state(), QProcess::Running);
  EXPECT_TRUE(QDir(home.path() + "/elsewhere").isEmpty());  // nothing made through the link
}
#endif

}  // namespace
}  // namespace tabulo
