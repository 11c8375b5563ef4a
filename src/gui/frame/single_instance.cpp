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
#include <QVariant>

namespace tabulo {
namespace {

constexpr int kLengthBytes = 4;
constexpr int kIncompleteMs = 2000;
constexpr int kProbeMs = 500;

QByteArray Encode(const std::string& text) {
  QByteArray out;
  uint32_t n = uint32_t(text.size());
  for (int i = 0; i < kLengthBytes; ++i) out.append(char((n >> (8 * i)) & 0xff));
  out.append(text.data(), qsizetype(text.size()));
  return out;
}

uint32_t DecodeLength(const QByteArray& bytes) {
  uint32_t n = 0;
  for (int i = 0; i < kLengthBytes; ++i) n |= uint32_t(uint8_t(bytes[i])) << (8 * i);
  return n;
}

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
  QByteArray message = Encode(text);
  for (qsizetype sent = 0; sent < message.size();) {
    ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += n;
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
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    QTimer::singleShot(kIncompleteMs, socket, [socket] { socket->abort(); });
    Read(socket);
  }
}

void SingleInstanceServer::Read(QLocalSocket* socket) {
  QByteArray buffer = socket->property("message").toByteArray() + socket->readAll();
  socket->setProperty("message", buffer);
  if (buffer.size() < kLengthBytes) return;
  uint32_t length = DecodeLength(buffer);
  if (length > uint32_t(kMaxMessage)) {
    socket->abort();
    return;
  }
  if (buffer.size() < kLengthBytes + qsizetype(length)) return;
  std::string text(buffer.constData() + kLengthBytes, length);
  socket->write("0");
  socket->flush();
  socket->disconnectFromServer();
  if (text.find('\0') != std::string::npos) return;
  // The answer goes out first, so the other start never waits on what the text opens.
  QTimer::singleShot(0, this, [this, text] {
    if (received) received(text);
  });
}

}  // namespace tabulo
