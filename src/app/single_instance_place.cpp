/*
 * Works out the folder, socket and lock paths for a session and checks that the folder is private.
 * CurrentInstancePlace derives them from the environment and creates the folder, while
 * PlaceOfSocket starts from a given socket path and only checks. Both fill in the socket and lock
 * paths only after the check passes, so an empty socket path tells callers to use the problem
 * entry instead.
 */
#include "app/single_instance_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "app/cp1252.h"
#include "app/message_table.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool SafeByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

}  // namespace

std::string InstanceFolderPath(const std::string& runtimeDir, const std::string& tempDir,
                               unsigned uid) {
  if (!runtimeDir.empty()) return runtimeDir + "/tabulo";
  return (tempDir.empty() ? std::string("/tmp") : tempDir) + "/tabulo-" + std::to_string(uid);
}

std::string InstanceSocketName(const std::string& waylandDisplay, const std::string& xDisplay) {
  const std::string& display = waylandDisplay.empty() ? xDisplay : waylandDisplay;
  std::string name = "instance";
  if (display.empty()) return name;
  name += '-';
  static const char hex[] = "0123456789ABCDEF";
  for (char c : display) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (SafeByte(b)) {
      name += c;
    } else {
      // The display ":0" gives "instance-%3A0". Since '%' is itself escaped, different display
      // names cannot end up as the same file name.
      name += '%';
      name += hex[b >> 4];
      name += hex[b & 15];
    }
  }
  return name;
}

int FolderProblem(const std::string& folder) {
  struct stat info;
  // lstat examines the link itself, so a symbolic link to a proper folder is still refused.
  if (::lstat(folder.c_str(), &info) != 0) return msg::kInstanceCannotMake;
  if (!S_ISDIR(info.st_mode)) return msg::kInstanceNotAFolder;  // a symbolic link included
  if (info.st_uid != ::geteuid()) return msg::kInstanceOtherOwner;
  // No group or other bit may be set: mode 0750 leaves 050 and is refused, 0700 leaves 0.
  if ((info.st_mode & 077) != 0) return msg::kInstanceOthersMayEnter;
  return 0;
}

int PreparePrivateFolder(const std::string& folder) {
  // An existing name is no error yet; FolderProblem then decides whether it is a usable folder.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return msg::kInstanceCannotMake;
  return FolderProblem(folder);
}

InstancePlace PlaceOfSocket(const std::string& socket) {
  InstancePlace place;
  const size_t slash = socket.rfind('/');
  // "/run/x/s" gives "/run/x", "/s" gives "/", and a bare "s" gives the current folder.
  place.folder = slash == std::string::npos ? "." : slash == 0 ? "/" : socket.substr(0, slash);
  place.problem = FolderProblem(place.folder);
  if (place.problem != 0) return place;
  place.socket = socket;
  place.lock = socket + ".lock";
  return place;
}

InstancePlace CurrentInstancePlace() {
  InstancePlace place;
  place.folder = InstanceFolderPath(Environment("XDG_RUNTIME_DIR"), Environment("TMPDIR"),
                                    unsigned(::geteuid()));
  place.problem = PreparePrivateFolder(place.folder);
  if (place.problem != 0) return place;
  const std::string name =
      InstanceSocketName(Environment("WAYLAND_DISPLAY"), Environment("DISPLAY"));
  place.socket = place.folder + "/" + name;
  place.lock = place.socket + ".lock";
  return place;
}

std::string NoInstanceNote(const InstancePlace& place) {
  return Cp1252ToUtf8(MessageTable(msg::kNoInstance)) + " " + place.folder + " " +
         Cp1252ToUtf8(MessageTable(place.problem));
}

}  // namespace tabulo
