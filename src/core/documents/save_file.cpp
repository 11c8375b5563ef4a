// Saving a file so that a crash or a kill never leaves a mixture of the old and the new one.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "core/documents/descriptor.h"
#include "core/documents/file_io.h"
#include "core/documents/path_parts.h"

namespace tabulo {
namespace {

// Marks the temporaries of this program: "." + the file's name + the mark + host name + "-" +
// process id + "-" + a count. Host and process let a later save tell a temporary whose save
// was killed from one that a live save, here or on another machine sharing the folder, writes.
constexpr std::string_view kTemporaryMark = ".tabulo-save-";

std::string HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

std::string TemporaryName(const std::string& name) {
  static std::atomic<unsigned> counter{0};
  return "." + name + std::string(kTemporaryMark) + HostName() + "-" + std::to_string(::getpid()) +
         "-" + std::to_string(counter++);
}

bool AllDigits(std::string_view s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The process on host `host` that made the temporary called `name`, or 0 when the name is not
// one of ours from this host.
pid_t TemporaryOwner(std::string_view name, std::string_view host) {
  if (name.empty() || name[0] != '.') return 0;
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos) return 0;
  const std::string_view rest = name.substr(mark + kTemporaryMark.size());
  const size_t countAt = rest.rfind('-');
  if (countAt == std::string_view::npos || countAt == 0) return 0;
  const size_t pidAt = rest.rfind('-', countAt - 1);
  if (pidAt == std::string_view::npos || rest.substr(0, pidAt) != host) return 0;
  const std::string_view pid = rest.substr(pidAt + 1, countAt - pidAt - 1);
  if (!AllDigits(pid) || !AllDigits(rest.substr(countAt + 1))) return 0;
  return pid_t(std::stol(std::string(pid)));
}

// Removes the temporaries in the folder that a killed save on this host left: the user's own
// regular files whose process is gone. A temporary of a live save, of another host or of
// another user stays.
void RemoveStaleTemporaries(int folder) {
  DIR* dir = ::fdopendir(::dup(folder));
  if (!dir) return;
  const std::string host = HostName();
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = TemporaryOwner(entry->d_name, host);
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    struct stat info;
    if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(dir);
}

// The file that path finally names: links are followed, each relative to its own folder, so
// that a save replaces the target and keeps the link. Empty for a loop of links.
std::string FollowLinks(std::string path) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return {};
    const std::string link(target, size_t(n));
    path = link[0] == '/' ? link : FolderOf(path) + "/" + link;
  }
  return {};
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

// Writes over the file itself, for a file that a rename would split from its other names or
// that sits in a folder allowing no new file. A kill half way leaves a mixture here.
bool WriteInPlace(const std::string& path, std::string_view bytes) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
  if (file.get() < 0) return false;
  const bool written = WriteAll(file.get(), bytes) &&
                       ::ftruncate(file.get(), off_t(bytes.size())) == 0 &&
                       ::fsync(file.get()) == 0;
  return file.Close() && written;
}

enum class Replace { kDone, kFailed, kNoTemporary };

// Writes the temporary's contents: the old file's permission bits, the bytes, flushed.
bool FillTemporary(int fd, const struct stat* old, std::string_view bytes) {
  if (old && ::fchmod(fd, old->st_mode & 07777) != 0) return false;
  return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// Through a nameless file, which vanishes with the process until it is whole and linked under
// a temporary name, renamed over the file at once. kNoTemporary when the file system or the
// folder allows no nameless file.
Replace ThroughNamelessFile(int folder, const std::string& name, const struct stat* old,
                            std::string_view bytes) {
  Descriptor temp(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (temp.get() < 0) return Replace::kNoTemporary;
  if (!FillTemporary(temp.get(), old, bytes)) return Replace::kFailed;
  const std::string tempName = TemporaryName(name);
  const std::string self = "/proc/self/fd/" + std::to_string(temp.get());
  if (::linkat(AT_FDCWD, self.c_str(), folder, tempName.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
      ::linkat(temp.get(), "", folder, tempName.c_str(), AT_EMPTY_PATH) != 0)
    return Replace::kNoTemporary;
  if (temp.Close() && ::renameat(folder, tempName.c_str(), folder, name.c_str()) == 0)
    return Replace::kDone;
  ::unlinkat(folder, tempName.c_str(), 0);
  return Replace::kFailed;
}

// The same through a named temporary, for file systems without nameless files; a kill leaves
// it behind until the next save into the folder removes it.
Replace ThroughNamedFile(int folder, const std::string& name, const struct stat* old,
                         std::string_view bytes) {
  std::string tempName;
  Descriptor temp;
  for (int attempt = 0; attempt < 100 && temp.get() < 0; ++attempt) {
    tempName = TemporaryName(name);
    temp.Reset(::openat(folder, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (temp.get() < 0 && errno != EEXIST) return Replace::kNoTemporary;
  }
  if (temp.get() < 0) return Replace::kNoTemporary;
  const bool filled = FillTemporary(temp.get(), old, bytes);
  if (temp.Close() && filled && ::renameat(folder, tempName.c_str(), folder, name.c_str()) == 0)
    return Replace::kDone;
  ::unlinkat(folder, tempName.c_str(), 0);
  return Replace::kFailed;
}

}  // namespace

bool SaveFileSafely(const std::string& path, std::string_view bytes) try {
  const std::string target = FollowLinks(path);
  if (target.empty()) return false;
  struct stat old;
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  // A folder, a device or a FIFO is never replaced by a file.
  if (exists && !S_ISREG(old.st_mode)) return false;
  if (exists && old.st_nlink > 1) return WriteInPlace(target, bytes);
  // A folder that may be written but not listed still takes the save, unflushed.
  const std::string folderPath = FolderOf(target);
  Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) folder.Reset(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return false;
  RemoveStaleTemporaries(folder.get());
  const std::string name = NameOf(target);
  Replace outcome = ThroughNamelessFile(folder.get(), name, exists ? &old : nullptr, bytes);
  if (outcome == Replace::kNoTemporary)
    outcome = ThroughNamedFile(folder.get(), name, exists ? &old : nullptr, bytes);
  if (outcome == Replace::kNoTemporary && exists) return WriteInPlace(target, bytes);
  if (outcome != Replace::kDone) return false;
  // The new name lives in the folder: flushed too, so that a power cut cannot lose it.
  ::fsync(folder.get());
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace tabulo
