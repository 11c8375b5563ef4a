/*
 * Decides whether a start becomes the listening instance, hands its texts to a running one, or
 * goes on alone. StartInstance takes the file lock, probes the socket and, by the result, either
 * listens or sends. On the listening side, AcceptSameUser yields connections, ReadHandOverStep
 * feeds their bytes to a HandOverReader kept by the caller, and AnswerHandOver releases the
 * waiting sender. The lock must cover both probe and listen, or two starts could each find nobody
 * and replace the other's socket.
 */
#include "app/single_instance_channel.h"
#include "resources/named_ids.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tabulo {
namespace {

// How long a connection may wait for room in the backlog of a listener that does not accept.
constexpr timeval kConnectWait = {5, 0};

bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = sockaddr_un{};
  // A path as long as sun_path is refused too, so that one zero byte of the cleared address
  // remains as terminator.
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  int r;
  while ((r = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  // A failed flock closes the descriptor, so held() is true only when the lock was really
  // obtained.
  if (r != 0) Release();
}

// Resetting fd_ lets the destructor run after an explicit release without closing a descriptor
// twice. The lock file itself stays on disk: if it were removed, two starts could lock different
// files under one name.
void InstanceLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
  fd_ = -1;
}

bool PeerIsSameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
         peer.uid == ::geteuid();
}

Probe ConnectToInstance(const std::string& path, int& fd) {
  fd = -1;
  sockaddr_un address;
  if (!AddressOf(path, address)) return Probe::kUnusable;
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Probe::kNobody : Probe::kUnusable;
  if (!S_ISSOCK(info.st_mode)) return Probe::kUnusable;
  // Ownership is tested before connecting, so nothing is opened towards another user's socket.
  if (info.st_uid != ::geteuid()) return Probe::kForeign;
  int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return Probe::kUnusable;
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &kConnectWait, sizeof(kConnectWait));
  int r;
  while ((r = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address))) != 0 &&
         errno == EINTR) {
  }
  if (r != 0) {
    const int error = errno;
    ::close(s);
    // ECONNREFUSED means the file outlived its listener, ENOENT that it vanished after lstat. A
    // connect that times out on a full backlog fails with another error and gives kUnusable, so
    // the socket of a busy listener is not replaced.
    return error == ECONNREFUSED || error == ENOENT ? Probe::kNobody : Probe::kUnusable;
  }
  if (!PeerIsSameUser(s)) {
    ::close(s);
    return Probe::kForeign;
  }
  fd = s;
  return Probe::kLive;
}

bool SendHandOver(int fd, std::string_view text, int timeoutMs) {
  const std::string message = EncodeHandOver(text);
  size_t sent = 0;
  while (sent < message.size()) {
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the process. A send may take only part of the message, hence the loop.
    ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += size_t(n);
  }
  if (sent == message.size()) {
    pollfd answer{fd, POLLIN, 0};
    // The answer only ends the wait early; a timeout does not change the result, which tells
    // solely whether all bytes were sent.
    if (::poll(&answer, 1, timeoutMs) > 0) {
      char byte = 0;
      [[maybe_unused]] ssize_t n = ::recv(fd, &byte, 1, 0);
    }
  }
  ::close(fd);
  return sent == message.size();
}

int ListenAt(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return -1;
  struct stat info;
  // bind fails when the name exists, so an old socket is removed first. Any other kind of file is
  // left alone and makes bind fail.
  if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) ::unlink(path.c_str());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int AcceptSameUser(int listenFd) {
  for (;;) {
    int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // ECONNABORTED concerns just one connection that went away before it was accepted; others
      // may still be queued.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return -1;
    }
    if (PeerIsSameUser(fd)) return fd;
    ::close(fd);
  }
}

Step ReadHandOverStep(int fd, HandOverReader& reader) {
  char buffer[4096];
  while (reader.verdict() == HandOverReader::kNeedMore) {
    ssize_t n = ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    // The partial message stays in the reader, so the caller must pass the same reader when more
    // bytes arrive.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Step::kWaiting;
    if (n <= 0) return Step::kDrop;  // closed before the message was complete, or failed
    reader.Feed(buffer, size_t(n));
  }
  // kNotAPath is answered as well, so its sender does not wait for the timeout.
  return reader.verdict() == HandOverReader::kTooLong ? Step::kDrop : Step::kAnswer;
}

void AnswerHandOver(int fd) {
  [[maybe_unused]] ssize_t n = ::send(fd, "0", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

InstanceStart StartInstance(const InstancePlace& place, const std::vector<std::string>& texts,
                            int timeoutMs) {
  InstanceStart start;
  start.problem = place.problem;
  // Here the place's own problem is kept; failures from here on report kInstanceNoSocket unless a
  // case sets another.
  if (place.socket.empty()) return start;
  InstanceLock lock(place.lock);
  start.problem = msg::kInstanceNoSocket;
  if (!lock.held()) return start;
  int fd = -1;
  switch (ConnectToInstance(place.socket, fd)) {
    case Probe::kLive:
      break;
    case Probe::kNobody:
      start.listenFd = ListenAt(place.socket);
      if (start.listenFd < 0) return start;
      start.kind = InstanceStart::kServe;
      start.problem = 0;
      return start;
    case Probe::kForeign:
      start.problem = msg::kInstanceForeignListener;
      return start;
    case Probe::kUnusable:
      return start;
  }
  start.kind = InstanceStart::kHandedOver;
  start.problem = 0;
  if (texts.empty()) {
    ::close(fd);
    return start;
  }
  // The first text goes over the probe's own connection; the instance answers each message
  // before it opens anything, so the next connection is taken without a wait on that.
  SendHandOver(fd, texts[0], timeoutMs);
  // The remaining texts need no lock, since the listener is known to exist, and other starts can
  // take their turn meanwhile. Each text needs a new connection because SendHandOver closes the
  // one it used.
  lock.Release();
  for (size_t i = 1; i < texts.size(); ++i) {
    if (ConnectToInstance(place.socket, fd) != Probe::kLive) break;
    SendHandOver(fd, texts[i], timeoutMs);
  }
  return start;
}

}  // namespace tabulo
