#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/single_instance_message.h"
#include "app/single_instance_place.h"

// The sockets of the single instance, in plain POSIX so that a second start needs no window
// system before it ends. Both ends talk only to processes of the same user: a client connects
// only to a socket file that user owns and then checks the listener's credentials, and the
// listener drops every connection whose peer runs as someone else.
namespace tabulo {

// An exclusive flock on the lock file beside the socket, held while a start probes for a
// running instance, removes a stale socket and listens, so that simultaneous starts take turns.
class InstanceLock {
 public:
  explicit InstanceLock(const std::string& path);  // waits for the lock
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  bool held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

// Whether the process at the other end of the connected socket runs as the effective user.
bool PeerIsSameUser(int fd);

enum class Probe {
  kNobody,    // no socket, or a socket nobody listens on any more
  kLive,      // a listener of this user answered; the connection is in `fd`
  kForeign,   // the socket file or its listener belongs to someone else
  kUnusable,  // no socket address fits the path, no socket could be made, or the
              // listener left the connection waiting for five seconds
};
// Connects to the instance listening at `path`.
Probe ConnectToInstance(const std::string& path, int& fd);

// Sends `text` as one message on the connection, waits up to `timeoutMs` for the answer and
// closes it. False when the message could not be sent whole.
bool SendHandOver(int fd, std::string_view text, int timeoutMs);

// Listens at `path` (non-blocking, close-on-exec), replacing a stale socket file there, and
// returns the descriptor, or -1. Call only with the lock held and after a probe met nobody.
int ListenAt(const std::string& path);

// The next pending connection of the listening socket, non-blocking, or -1 when none is left.
// Connections from other users are closed and skipped.
int AcceptSameUser(int listenFd);

// What the listener does with a connection after reading what has arrived.
enum class Step {
  kWaiting,  // the message is incomplete: wait for more
  kAnswer,   // complete: answer it (AnswerHandOver), and open its text when it is a path
  kDrop,     // too long, closed early or failed: close without an answer
};
// Reads every byte that has arrived on the non-blocking connection into `reader`.
Step ReadHandOverStep(int fd, HandOverReader& reader);
// The answer to a complete message: one byte "0".
void AnswerHandOver(int fd);

struct InstanceStart {
  enum Kind { kServe, kHandedOver, kAlone } kind = kAlone;
  int listenFd = -1;  // kServe: the listening socket
  int problem = 0;    // kAlone: the message-table entry that says why
};
// One start's turn under the lock: when an instance of this user listens at the place, each of
// `texts` is handed to it as a message of its own (none: the probe only) and the start is done;
// when nobody listens, this start listens there. Without a safe place, or when the listener is
// someone else's, the start runs alone.
InstanceStart StartInstance(const InstancePlace& place, const std::vector<std::string>& texts,
                            int timeoutMs);

}  // namespace tabulo
