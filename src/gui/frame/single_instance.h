#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <string>

// One running copy per user and desktop session: the first start listens on a local socket in
// a folder only that user can enter, and a later start hands its files to it and ends. A
// message is four bytes of length (little-endian) and the text; the listener answers one byte
// "0" as soon as a message is complete. The sockets themselves are app/single_instance_channel.
namespace tabulo {

// Sends `text` to the instance listening at the socket `name` and waits for its answer. False
// when none of this user listens there (the caller becomes the first instance).
bool HandOver(const QString& name, const std::string& text, int timeoutMs = 5000);

// The listening end. Reads never block: bytes are gathered as they arrive, and a message that
// is longer than 256 bytes, is not a path (IsHandOverPath) or stays incomplete for two seconds
// is dropped; so is a connection from another user.
class SingleInstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstanceServer(QObject* parent = nullptr);
  ~SingleInstanceServer() override;

  // Listens at the socket `name`, whose folder must be the user's own with no access for
  // others. A socket left by an instance that ended is taken over; another instance that
  // answers there is left alone. False when one answers or the socket cannot be made.
  bool Listen(const QString& name);
  // Serves on a socket already listening (from StartInstance); takes it over.
  void Serve(int listenFd, const std::string& path);

  // Called from the event loop with the text of each complete message.
  std::function<void(const std::string&)> received;

  static constexpr int kMaxMessage = 256;

 private:
  void Accept();

  int listenFd_ = -1;
  std::string path_;
  unsigned long inode_ = 0;  // of the socket file this server made, to remove only its own
};

}  // namespace tabulo
