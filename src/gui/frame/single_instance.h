#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

// One running copy per user: the first instance listens on a local socket, and a later start
// hands its command-line text to it and ends. A message is four bytes of length (little-endian)
// and the text; the listener answers one byte "0" as soon as a message is complete.
namespace tabulo {

class HandOverReader;

// The socket of the current user: "tbprprev-" and the user id, in the user's runtime folder
// ($XDG_RUNTIME_DIR, else a private folder Qt makes).
QString SingleInstanceName();

// Sends `text` to the instance listening on `name` and waits for its answer. False when none
// listens (the caller becomes the first instance); true once a listener took the connection.
bool HandOver(const QString& name, const std::string& text, int timeoutMs = 5000);

// The listening end. Reads never block: bytes are gathered as they arrive, and a message that
// is longer than 256 bytes, is not a path (IsHandOverPath) or stays incomplete for two seconds
// is dropped.
class SingleInstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstanceServer(QObject* parent = nullptr);
  ~SingleInstanceServer() override;

  // Listens on `name`, reachable by the same user only. A socket left by an instance that
  // ended without removing it is taken over when a probe gets no answer. False when another
  // instance answers the probe or the socket cannot be made.
  bool Listen(const QString& name);

  // Called from the event loop with the text of each complete message.
  std::function<void(const std::string&)> received;

  static constexpr int kMaxMessage = 256;

 private:
  void Accept();
  void Read(QLocalSocket* socket, HandOverReader& reader);

  QLocalServer* server_;
};

}  // namespace tabulo
