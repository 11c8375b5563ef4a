#include "gui/frame/single_instance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include "app/single_instance_message.h"

namespace tabulo {
namespace {

constexpr int kIncompleteMs = 2000;
constexpr int kProbeMs = 500;

}  // namespace

QString SingleInstanceName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QStringLiteral("/tmp");
  return folder + QStringLiteral("/tbprprev-") + QString::number(::getuid());
}

// Plain sockets, so that a second start needs no window system before it ends.
bool HandOver(const QString& name, const std::string& text, int timeoutMs) {
  const QByteArray path = QFile::encodeName(name);
  sockaddr_un address{};
  if (size_t(path.size()) >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return false;
  }
  const std::string message = EncodeHandOver(text);
  for (size_t sent = 0; sent < message.size();) {
    ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += size_t(n);
  }
  pollfd answer{fd, POLLIN, 0};
  if (::poll(&answer, 1, timeoutMs) > 0) {
    char byte = 0;
    [[maybe_unused]] ssize_t n = ::recv(fd, &byte, 1, 0);
  }
  ::close(fd);
  return true;
}

SingleInstanceServer::SingleInstanceServer(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstanceServer::Accept);
}

SingleInstanceServer::~SingleInstanceServer() {
  server_->close();
}

bool SingleInstanceServer::Listen(const QString& name) {
  // With user-only access the socket is made elsewhere and moved over the name, which would
  // silently replace a live instance's socket: ask first whether anyone answers there.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(kProbeMs)) return false;
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

void SingleInstanceServer::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    auto reader = std::make_shared<HandOverReader>();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this,
            [this, socket, reader] { Read(socket, *reader); });
    QTimer::singleShot(kIncompleteMs, socket, [socket] { socket->abort(); });
    Read(socket, *reader);
  }
}

void SingleInstanceServer::Read(QLocalSocket* socket, HandOverReader& reader) {
  if (reader.verdict() != HandOverReader::kNeedMore) return;  // answered or dropped already
  const QByteArray bytes = socket->readAll();
  const HandOverReader::Verdict verdict = reader.Feed(bytes.constData(), size_t(bytes.size()));
  if (verdict == HandOverReader::kNeedMore) return;
  if (verdict == HandOverReader::kTooLong) {
    socket->abort();
    return;
  }
  socket->write("0");
  socket->flush();
  socket->disconnectFromServer();
  if (verdict != HandOverReader::kMessage) return;
  // The answer goes out first, so the other start never waits on what the text opens.
  QTimer::singleShot(0, this, [this, text = reader.text()] {
    if (received) received(text);
  });
}

}  // namespace tabulo
