#include "core/documents/matrix_file.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/documents/extended_bytes.h"
#include "core/documents/file_io.h"
#include "core/documents/matrix_entries.h"
#include "core/matrix/entry_format.h"

namespace tabulo {
namespace {

// Matrix header fields, as int32 indexes.
constexpr int kRows = 0;
constexpr int kCols = 1;
constexpr int kKind = 2;
constexpr int kFieldWidth = 4;
constexpr int kDecimals = 5;
constexpr int kScientific = 9;
constexpr int kNotesPresent = 13;
constexpr int kHeaderInts = 20;

bool KnownKind(int32_t code) {
  return code == mkReal || code == mkComplex || code == mkInteger;
}

void EncodeMatrixHeader(const MatrixFile& f, ByteWriter& out) {
  int32_t v[kHeaderInts] = {};
  v[kRows] = f.matrix.rows;
  v[kCols] = f.matrix.cols;
  v[kKind] = f.matrix.kind;
  v[kFieldWidth] = f.fieldWidth;
  v[kDecimals] = f.decimals;
  v[kScientific] = f.scientific ? 1 : 0;
  v[kNotesPresent] = 1;
  for (int32_t x : v) out.Int32(x);
}

// The stored text: up to the first zero byte, at most kMaxNotesBytes.
std::string_view StoredNotes(const std::string& notes) {
  std::string_view text(notes);
  text = text.substr(0, std::min(text.find('\0'), kMaxNotesBytes));
  return text;
}

bool DecodeNotes(ByteReader& in, std::string& notes) {
  int16_t length = 0;
  std::string_view bytes;
  if (!in.Int16(length) || length < 1 || !in.Bytes(size_t(length), bytes)) return false;
  notes.assign(bytes.substr(0, bytes.find('\0')));
  return true;
}

bool DecodeBody(ByteReader& in, MatKind expected, MatrixFile& f) {
  if (!DecodeWindowPrefix(in, kMatrixFileKind, kWindowVersion, f.header, f.settings)) return false;
  int32_t v[kHeaderInts];
  if (in.remaining() < kMatrixHeaderBytes) return false;
  for (int32_t& x : v) in.Int32(x);
  if (!KnownKind(v[kKind]) || v[kKind] != expected) return false;
  if (v[kRows] < 1 || v[kCols] < 1 || int64_t(v[kRows]) * v[kCols] > kMaxEntries) return false;
  // Only a format that the format dialog could set: a width of -1 would blank every entry, one
  // of 32767 overflow every text.
  f.decimals = int16_t(std::clamp(int(int16_t(v[kDecimals])), 0, kMaxDecimals));
  f.fieldWidth = int16_t(std::clamp(int(int16_t(v[kFieldWidth])), f.decimals + 2, kMaxFieldWidth));
  f.scientific = v[kScientific] != 0;
  if (!DecodeEntries(in, expected, v[kRows], v[kCols], f.matrix)) return false;
  return v[kNotesPresent] <= 0 || DecodeNotes(in, f.notes);
}

int32_t Int32At(const std::string& bytes, size_t offset) {
  ByteReader in(std::string_view(bytes).substr(offset));
  int32_t v = 0;
  in.Int32(v);
  return v;
}

// Reads the big-integer records from `at` one at a time, each only once the one before is
// sound and the file is long enough for it, so that no byte is read that a record does not
// claim; `end` is where the last one ends.
bool ReadIntegerRecords(InputFile& file, std::string& bytes, size_t at, size_t count, size_t& end) {
  for (size_t i = 0; i < count; ++i) {
    if (file.size() < at + kBigRecordHeaderBytes || !file.ReadTo(bytes, at + kBigRecordHeaderBytes))
      return false;
    const int32_t top = Int32At(bytes, at);
    if (top < 0 || top >= TBigInt::CellLimit()) return false;
    at += kBigRecordHeaderBytes + 2 * (size_t(top) + 1);
    if (file.size() < at) return false;
  }
  end = at;
  return true;
}

// Reads the bytes of a matrix file, the headers first: the rest is read only when the file is
// no longer than the largest one those headers allow (entries of the stored kind and size, and
// the longest notes), so that a huge, sparse or growing file is refused before it is taken in.
bool ReadMatrixBytes(InputFile& file, std::string& bytes) {
  size_t prefix = 0;
  if (!file.ReadTo(bytes, kWindowHeaderBytes) || !WindowPrefixBytes(bytes, prefix)) return false;
  const size_t entriesAt = prefix + kMatrixHeaderBytes;
  if (file.size() < entriesAt || !file.ReadTo(bytes, entriesAt)) return false;
  const int32_t rows = Int32At(bytes, prefix + 4 * kRows);
  const int32_t cols = Int32At(bytes, prefix + 4 * kCols);
  const int32_t kind = Int32At(bytes, prefix + 4 * kKind);
  if (!KnownKind(kind) || rows < 1 || cols < 1 || int64_t(rows) * cols > kMaxEntries) return false;
  const size_t n = size_t(rows) * size_t(cols);
  size_t entriesEnd =
      entriesAt + n * size_t(kind == mkComplex ? 2 * kExtendedBytes : kExtendedBytes);
  if (kind == mkInteger && !ReadIntegerRecords(file, bytes, entriesAt, n + 1, entriesEnd))
    return false;
  const size_t largest = entriesEnd + 2 + size_t(INT16_MAX);
  return file.size() <= largest && file.ReadRest(bytes, largest);
}

}  // namespace

Status EncodeMatrixFile(const MatrixFile& f, std::string& out) {
  if (!MatrixWellFormed(f.matrix)) return kInconsistent;
  try {
    std::string bytes;
    ByteWriter w(bytes);
    EncodeWindowHeader(f.header, w);
    EncodeSettingsBlock(f.settings, w);
    EncodeMatrixHeader(f, w);
    EncodeEntries(f.matrix, w);
    const std::string_view notes = StoredNotes(f.notes);
    w.Int16(int16_t(notes.size() + 1));
    w.Bytes(notes);
    w.Byte(0);
    out = std::move(bytes);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

Status DecodeMatrixFile(std::string_view bytes, MatKind expected, MatrixFile& out) {
  try {
    MatrixFile f;
    f.settings.palette = out.settings.palette;
    f.notes = out.notes;
    ByteReader in(bytes);
    if (!DecodeBody(in, expected, f)) return kCannotOpen;
    out = std::move(f);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

Status WriteMatrixFile(const std::string& path, const MatrixFile& f) {
  std::string bytes;
  const Status status = EncodeMatrixFile(f, bytes);
  if (status != kOk) return status;
  return SaveFileSafely(path, bytes) ? kOk : kCannotSave;
}

Status ReadMatrixFile(const std::string& path, MatKind expected, MatrixFile& out) try {
  InputFile file;
  std::string bytes;
  if (file.Open(path) != kOk || !ReadMatrixBytes(file, bytes)) return kCannotOpen;
  return DecodeMatrixFile(bytes, expected, out);
} catch (const std::bad_alloc&) {
  return kNoMemory;
}

}  // namespace tabulo
