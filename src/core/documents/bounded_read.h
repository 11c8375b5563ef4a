#pragma once
#include <cstddef>
#include <string>

#include "core/status.h"

namespace tabulo {

// The bytes of a regular file of at most maxBytes: the file is opened without blocking (a FIFO
// or device named in its place cannot hang the program), checked with fstat on the opened
// descriptor, and its size checked before anything is allocated. kOk; kCannotOpen for a
// missing, unreadable or non-regular file; kNoRoom for a larger one (also when it grows while
// being read); kNoMemory. out is unchanged on failure.
Status ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out);

}  // namespace tabulo
