/*
 * Gives the document tests their common footing: a scratch folder on disk, little-endian integers
 * read and written inside byte strings, and sample matrix files to encode. The byte helpers do not
 * grow the string, so the offset and the bytes after it must already lie inside it.
 */
#pragma once
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/documents/matrix_file.h"
#include "core/documents/window_defaults.h"

namespace tabulo::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tabulo-doc-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    // Errors go into a code that is dropped, so a failed clean-up cannot throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void PutInt32(std::string& bytes, size_t offset, int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = char(uint32_t(v) >> (8 * i));
}
inline void PutInt16(std::string& bytes, size_t offset, int16_t v) {
  bytes[offset] = char(uint16_t(v));
  bytes[offset + 1] = char(uint16_t(v) >> 8);
}
inline int32_t GetInt32(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  // Runs from the high byte down; the cast to uint8_t keeps a byte such as 0xb9 from being
  // sign-extended over the others.
  for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(bytes[offset + i]);
  return int32_t(v);
}

// A matrix file as a matrix window of default settings at 96 pixels per inch would save it.
inline MatrixFile SampleFile(TMatData matrix) {
  MatrixFile f;
  f.settings = DefaultSettingsBlock(96);
  f.matrix = std::move(matrix);
  return f;
}

inline TMatData RealMatrix(int32_t rows, int32_t cols) {
  TMatData m;
  MakeMatrix(m, mkReal, rows, cols);
  // Gives 1/3, 2/3, 1, 4/3 and so on; the thirds have no finite binary form, so they use the whole
  // significand.
  for (int64_t i = 0; i < m.count(); ++i) m.entries[size_t(i)].re = Real(i + 1) / 3;
  return m;
}

}  // namespace tabulo::test
