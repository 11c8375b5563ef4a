/*
 * Packs numbers into a byte string and reads them back through a cursor. The integers are built by
 * shifts, low byte first, so the machine's byte order and alignment do not matter.
 */
#include "core/documents/byte_buffer.h"

#include "core/documents/extended_bytes.h"

namespace tabulo {

void ByteWriter::Int16(int16_t v) {
  // Going through unsigned keeps the two's complement bits: -2 is 0xFFFE and is written as FE FF.
  const uint16_t u = uint16_t(v);
  Byte(uint8_t(u));
  Byte(uint8_t(u >> 8));
}

void ByteWriter::Int32(int32_t v) {
  const uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i) Byte(uint8_t(u >> (8 * i)));
}

void ByteWriter::Extended(Real v) {
  uint8_t bytes[kExtendedBytes];
  EncodeExtended(v, bytes);
  out_.append(reinterpret_cast<const char*>(bytes), kExtendedBytes);
}

// Checks before it moves, so a failed read leaves the position alone too. The pointer leads into
// the viewed bytes and lasts only as long as they do.
const uint8_t* ByteReader::Take(size_t n) {
  if (remaining() < n) return nullptr;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes_.data()) + pos_;
  pos_ += n;
  return p;
}

bool ByteReader::Byte(uint8_t& v) {
  const uint8_t* p = Take(1);
  if (!p) return false;
  v = p[0];
  return true;
}

bool ByteReader::Int16(int16_t& v) {
  const uint8_t* p = Take(2);
  if (!p) return false;
  v = int16_t(uint16_t(p[0] | (p[1] << 8)));
  return true;
}

bool ByteReader::Int32(int32_t& v) {
  const uint8_t* p = Take(4);
  if (!p) return false;
  v = int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
              (uint32_t(p[3]) << 24));
  return true;
}

bool ByteReader::Extended(Real& v) {
  if (remaining() < size_t(kExtendedBytes)) return false;
  Real value = 0;
  // Decoded in place rather than through Take, so that a refused pattern does not advance the
  // position.
  if (!DecodeExtended(reinterpret_cast<const uint8_t*>(bytes_.data()) + pos_, value)) return false;
  pos_ += kExtendedBytes;
  v = value;
  return true;
}

bool ByteReader::Bytes(size_t n, std::string_view& v) {
  const size_t start = pos_;
  if (!Take(n)) return false;
  v = bytes_.substr(start, n);
  return true;
}

bool ByteReader::Skip(size_t n) {
  return Take(n) != nullptr;
}

}  // namespace tabulo
