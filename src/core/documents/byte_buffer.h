#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/cplx.h"

// Little-endian, packed byte streams for the binary files: a writer that appends to a byte
// string and a reader that never reads past the end of its bytes.
namespace tabulo {

class ByteWriter {
 public:
  explicit ByteWriter(std::string& out) : out_(out) {}
  void Byte(uint8_t v) { out_.push_back(char(v)); }
  void Int16(int16_t v);
  void Int32(int32_t v);
  void Extended(Real v);
  void Bytes(std::string_view bytes) { out_.append(bytes); }
  void Zeros(size_t n) { out_.append(n, '\0'); }

 private:
  std::string& out_;
};

// Each read returns false, and leaves its output untouched, when too few bytes remain; Extended
// also fails on an extended pattern the x87 does not produce (see DecodeExtended).
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  size_t remaining() const { return bytes_.size() - pos_; }
  size_t position() const { return pos_; }
  bool Byte(uint8_t& v);
  bool Int16(int16_t& v);
  bool Int32(int32_t& v);
  bool Extended(Real& v);
  bool Bytes(size_t n, std::string_view& v);
  bool Skip(size_t n);

 private:
  const uint8_t* Take(size_t n);
  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace tabulo
