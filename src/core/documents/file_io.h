#pragma once
#include <string>
#include <string_view>

#include "core/status.h"

// Whole-file access for the document formats: files are read at once and always rewritten
// whole, and a save never destroys the file it replaces.
namespace tabulo {

// The bytes of the file at path: kOk, kCannotOpen when it cannot be opened or read (a folder
// included), kNoMemory. out is unchanged on failure.
Status ReadWholeFile(const std::string& path, std::string& out);

// Writes bytes to a temporary file in the target's folder, flushes it to disk and renames it
// over path. True on success. On failure the temporary file is removed and any old file at
// path keeps its contents. A replaced file's permission bits carry over to the new one.
bool SaveFileSafely(const std::string& path, std::string_view bytes);

// Creates the folder and its missing parents (mode 0700 for new ones); true when it exists.
bool EnsureFolder(const std::string& path);

}  // namespace tabulo
