/*
 * Holds both ends of the hand-over between two starts of the program. HandOver connects and sends;
 * on the listening end Accept wraps each socket in a Connection, which gathers bytes on notifier
 * events, answers a complete message, closes and queues the text for `received`. Listen obtains
 * the socket through StartInstance and passes it to Serve, which records the path and inode that
 * the destructor compares before it removes the socket file.
 */
#include "gui/frame/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include "app/single_instance_channel.h"

namespace tabulo {
namespace {

constexpr int kIncompleteMs = 2000;

// One accepted connection: read as bytes arrive, answered or dropped, then closed and gone.
class Connection : public QObject {
 public:
  Connection(int fd, SingleInstanceServer* server)
      : QObject(server), server_(server), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    // The time runs from acceptance, so bytes that trickle in do not extend it.
    QTimer::singleShot(kIncompleteMs, this, [this] { Close(); });
    // Takes bytes that are already there. A short message can finish inside this constructor,
    // which works because Close only schedules the deletion.
    Read();
  }
  ~Connection() override {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  void Read() {
    if (fd_ < 0) return;
    const Step step = ReadHandOverStep(fd_, reader_);
    if (step == Step::kWaiting) return;
    if (step == Step::kAnswer) AnswerHandOver(fd_);
    Close();
    // reader_ is still readable after Close, since deleteLater waits for the event loop.
    if (step != Step::kAnswer || reader_.verdict() != HandOverReader::kMessage) return;
    // The answer went out first, so the other start never waits on what the text opens.
    QTimer::singleShot(0, server_, [server = server_, text = reader_.text()] {
      if (server->received) server->received(text);
    });
  }
  void Close() {
    if (fd_ < 0) return;
    notifier_.setEnabled(false);
    ::close(fd_);
    // The -1 keeps a late timer or the destructor from closing a descriptor number that the system
    // has since given to something else.
    fd_ = -1;
    deleteLater();
  }

  SingleInstanceServer* server_;
  int fd_;
  QSocketNotifier notifier_;
  HandOverReader reader_;
};

unsigned long InodeOf(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 ? (unsigned long)info.st_ino : 0;
}

}  // namespace

bool HandOver(const QString& name, const std::string& text, int timeoutMs) {
  int fd = -1;
  if (ConnectToInstance(QFile::encodeName(name).toStdString(), fd) != Probe::kLive) return false;
  SendHandOver(fd, text, timeoutMs);
  return true;
}

SingleInstanceServer::SingleInstanceServer(QObject* parent) : QObject(parent) {}

SingleInstanceServer::~SingleInstanceServer() {
  if (listenFd_ < 0) return;
  ::close(listenFd_);
  // The socket file goes with the instance, unless a later instance already replaced it.
  InstanceLock lock(path_ + ".lock");
  // Holding the lock keeps the inode comparison and the unlink together against a start that takes
  // the same lock.
  if (lock.held() && InodeOf(path_) == inode_) ::unlink(path_.c_str());
}

bool SingleInstanceServer::Listen(const QString& name) {
  const InstanceStart start =
      StartInstance(PlaceOfSocket(QFile::encodeName(name).toStdString()), {}, 0);
  if (start.kind != InstanceStart::kServe) return false;
  Serve(start.listenFd, QFile::encodeName(name).toStdString());
  return true;
}

void SingleInstanceServer::Serve(int listenFd, const std::string& path) {
  listenFd_ = listenFd;
  path_ = path;
  inode_ = InodeOf(path);
  auto* notifier = new QSocketNotifier(listenFd, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &SingleInstanceServer::Accept);
}

void SingleInstanceServer::Accept() {
  // One activation can stand for several waiting connections, so it accepts until none is
  // returned. Each Connection deletes itself.
  for (int fd; (fd = AcceptSameUser(listenFd_)) >= 0;) new Connection(fd, this);
}

}  // namespace tabulo
