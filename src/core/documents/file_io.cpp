/*
 * Reads regular files through a descriptor under byte limits, and finds or creates folders. An
 * InputFile must be opened before it can read; its two reading methods go on from the current
 * position and append to the caller's string, so a header and the remainder can be gathered in one
 * string.
 */
#include "core/documents/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>

#include "core/documents/path_parts.h"

namespace tabulo {

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

Status InputFile::Open(const std::string& path) {
  // An object opens one file at most; a second Open would lose the first descriptor.
  if (fd_ >= 0) return kCannotOpen;
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return kCannotOpen;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return kCannotOpen;
  }
  // Not blocking mattered for the opening alone, so the flag is cleared before the reads.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return kCannotOpen;
  }
  fd_ = fd;
  size_ = uint64_t(info.st_size);
  return kOk;
}

bool InputFile::ReadTo(std::string& bytes, size_t count) {
  if (fd_ < 0) return false;
  // Whole chunks are appended, so bytes may end up longer than count: asking for 5 bytes of a
  // 100-byte file can bring in all 100.
  while (bytes.size() < count) {
    char chunk[65536];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.append(chunk, size_t(n));
  }
  return true;
}

bool InputFile::ReadRest(std::string& bytes, size_t limit) {
  if (fd_ < 0) return false;
  // The size seen at opening; a file that grows since is still cut off at the limit.
  if (size_ > bytes.size() && size_ <= limit) bytes.reserve(size_t(size_));
  for (;;) {
    char chunk[65536];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    // The first test keeps the subtraction from wrapping: with limit 10 and n 20, limit - n would
    // be a huge unsigned number.
    if (size_t(n) > limit || bytes.size() > limit - size_t(n)) return false;
    bytes.append(chunk, size_t(n));
  }
}

Status ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes) try {
  InputFile file;
  if (file.Open(path) != kOk || file.size() > maxBytes) return kCannotOpen;
  std::string bytes;
  if (!file.ReadRest(bytes, maxBytes)) return kCannotOpen;
  out = std::move(bytes);
  return kOk;
} catch (const std::bad_alloc&) {
  return kNoMemory;
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool EnsureFolder(const std::string& path) {
  if (path.empty()) return false;
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = FolderOf(path);
  // mkdir makes a single level, so the parent must exist first. The recursion stops at ".", "/" or
  // a path that is its own parent.
  if (parent != path && parent != "." && parent != "/" && !EnsureFolder(parent)) return false;
  // EEXIST covers a folder that another process created after the stat above.
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace tabulo
