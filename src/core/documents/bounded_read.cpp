/*
 * Reads a whole regular file into a string under a byte limit. Type and size are taken from the
 * open descriptor, so they belong to the file being read even if the path changes meanwhile. The
 * bytes gather in a local string that is moved to the caller only after the end of the file is
 * reached.
 */
#include "core/documents/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

namespace tabulo {

Status ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return kCannotOpen;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return kCannotOpen;
  if (info.st_size < 0 || uint64_t(info.st_size) > maxBytes) return kNoRoom;
  try {
    std::string bytes(size_t(info.st_size), '\0');
    size_t done = 0;
    for (;;) {
      // With the buffer full, a one-byte read tells the end of the file from growth; an empty file
      // ends here at once.
      if (done == bytes.size()) {
        // A file that grew since fstat is read on only up to the limit.
        char probe;
        const ssize_t more = ::read(fd, &probe, 1);
        if (more < 0 && errno == EINTR) continue;
        if (more < 0) return kCannotOpen;
        if (more == 0) break;
        if (bytes.size() + 1 > maxBytes) return kNoRoom;
        bytes.push_back(probe);
        bytes.resize(std::min(maxBytes, bytes.size() + 65536), '\0');
        ++done;
        continue;
      }
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return kCannotOpen;
      if (n == 0) {
        // The file shrank since fstat, or the last enlargement was not filled, so the unread zero
        // bytes are cut off.
        bytes.resize(done);
        break;
      }
      done += size_t(n);
    }
    out = std::move(bytes);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

}  // namespace tabulo
