#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/documents/settings_block.h"
#include "core/documents/window_header.h"
#include "core/matrix/matrix.h"

// The binary matrix files ".fma", ".cma" and ".ima": window header, settings block, matrix
// header, entries and notes, little-endian and packed.
namespace tabulo {

inline constexpr size_t kMatrixHeaderBytes = 80;
// The notes length is an int16 that counts the terminating zero byte too.
inline constexpr size_t kMaxNotesBytes = 32766;

// Everything a matrix file carries, as the matrix window holds it.
struct MatrixFile {
  WindowFileHeader header;
  WindowSettingsBlock settings;
  int16_t fieldWidth = 7;
  int16_t decimals = 5;
  bool scientific = false;
  TMatData matrix;
  // The notes text without its zero byte; on reading, replaced only when the file says that
  // notes are present.
  std::string notes;
};

// The bytes of a matrix file for f (window header with palette length 28, notes cut to
// kMaxNotesBytes and at a zero byte). kOk; kInconsistent when f.matrix is not a well-formed
// matrix (size, kind or entry count); kNoMemory. out is unchanged on failure.
Status EncodeMatrixFile(const MatrixFile& f, std::string& out);

// Reads a matrix file for a window of kind `expected`. The stored decimals are brought into 0 to
// kMaxDecimals and the field width into decimals + 2 to kMaxFieldWidth. On entry
// out.settings.palette holds the window's palette (kept unless the file's palette markers are
// valid) and out.notes its notes. kOk; kCannotOpen for every refused file (wrong file kind or
// version, a number kind other than `expected`, bad counts, truncation, a big-integer record or
// extended value that the program cannot hold, a zero denominator); kNoMemory. out is unchanged on
// failure.
Status DecodeMatrixFile(std::string_view bytes, MatKind expected, MatrixFile& out);

// Saves f at path through a temporary file: kOk, kCannotSave (the old file is kept), or the
// status of EncodeMatrixFile.
Status WriteMatrixFile(const std::string& path, const MatrixFile& f);
// Reads the file at path as DecodeMatrixFile does. kCannotOpen also for a file that cannot be
// read, is not a regular file, or is longer than the largest file its headers allow (entries of
// the stored size and kind, notes of the longest length); nothing past the headers is read
// before that is known.
Status ReadMatrixFile(const std::string& path, MatKind expected, MatrixFile& out);

}  // namespace tabulo
