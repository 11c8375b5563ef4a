#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/status.h"

// Whole-file access for the document formats: files are read only when they are regular files
// and no longer than their format allows, and always rewritten whole; a save never destroys
// the file it replaces.
namespace tabulo {

// A file opened for reading. Only a regular file opens, as the opened descriptor says, and the
// opening never waits: a FIFO or a device named like a document is refused at once.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // kOk, or kCannotOpen when path cannot be opened or is not a regular file.
  Status Open(const std::string& path);
  // The size when it was opened.
  uint64_t size() const { return size_; }
  // Reads on, up to 64 KiB at a time, until bytes holds at least `count` bytes; false when the
  // file ends first or a read fails.
  bool ReadTo(std::string& bytes, size_t count);
  // Reads the rest of the file; false when bytes would pass `limit` or a read fails.
  bool ReadRest(std::string& bytes, size_t limit);

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

// The bytes of the regular file at path, at most maxBytes: kOk, kCannotOpen when it cannot be
// opened or read, is not a regular file or is longer than maxBytes, kNoMemory. out is unchanged
// on failure.
Status ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes = SIZE_MAX);

// True when path names a folder (through links), which no save can replace.
bool IsFolder(const std::string& path);

// Saves bytes at path so that a crash leaves the old file or the new one: written to a
// temporary beside the file, flushed, renamed over it and the folder flushed. A link is
// followed and the file it points at is replaced, the link kept. A file with other hard links,
// or a writable file in a folder that allows no new file, is written in place instead. A
// replaced file's permission bits carry over. True on success; on failure no temporary is left
// and an old file keeps its contents (unless it was being written in place).
bool SaveFileSafely(const std::string& path, std::string_view bytes);

// Creates the folder and its missing parents (mode 0700 for new ones); true when it exists.
bool EnsureFolder(const std::string& path);

}  // namespace tabulo
