/*
 * Writes and reads a matrix's entries as a run of records without a count, so the reader must know
 * the kind and size beforehand. Integer matrices use big-integer records, the common denominator
 * last; the others use one or two extended reals per entry. The decoders compare the number of
 * records with the bytes left before they allocate, and DecodeEntries passes the matrix on once
 * all of it has been read.
 */
#include "core/documents/matrix_entries.h"

#include <vector>

#include "core/documents/extended_bytes.h"

namespace tabulo {
namespace {

// The smallest big-integer record: top, sign and one cell.
constexpr size_t kMinRecordBytes = kBigRecordHeaderBytes + 2;

void EncodeBig(const TBigInt& x, ByteWriter& out) {
  out.Int32(x.top());
  // Zero is written with sign byte 0 even when its negative flag is set.
  out.Byte(x.negative() && !BigIsZero(x) ? 1 : 0);
  for (int32_t i = 0; i <= x.top(); ++i) out.Int16(x.cell(i));
}

bool DecodeBig(ByteReader& in, TBigInt& x) {
  int32_t top = 0;
  uint8_t sign = 0;
  if (!in.Int32(top) || !in.Byte(sign)) return false;
  // Halving the bytes left, rather than doubling the cell count, rules out overflow. A top of 3
  // means four cells, so at least 8 bytes must remain.
  if (top < 0 || sign > 1 || in.remaining() / 2 < size_t(top) + 1) return false;
  x.Resize(top + 1);
  for (int32_t i = 0; i <= top; ++i) {
    int16_t cell = 0;
    in.Int16(cell);
    if (cell < 0 || cell >= TBigInt::kBase) return false;
    x.digits()[i] = cell;
  }
  // Leading zero cells would break the comparisons, which trust the top cell.
  x.Trim();
  x.set_negative(sign == 1);
  return true;
}

bool DecodeIntegers(ByteReader& in, size_t n, TMatData& out) {
  // A record takes at least 5 + 2 = 7 bytes, so 70 bytes can hold no more than 10 of them.
  if (in.remaining() / kMinRecordBytes < n) return false;
  std::vector<TBigInt> integers(n);
  for (TBigInt& x : integers)
    if (!DecodeBig(in, x)) return false;
  // The last record is the denominator. The caller passes n + 1, so the vector is not empty and
  // back() is valid.
  if (BigIsZero(integers.back())) return false;
  out.integers = std::move(integers);
  return true;
}

bool DecodeScalars(ByteReader& in, size_t n, bool complex, TMatData& out) {
  const size_t perEntry = complex ? 2 * kExtendedBytes : kExtendedBytes;
  if (in.remaining() / perEntry < n) return false;
  std::vector<TCplx> entries(n);
  for (TCplx& z : entries) {
    if (!in.Extended(z.re)) return false;
    if (complex && !in.Extended(z.im)) return false;
  }
  out.entries = std::move(entries);
  return true;
}

}  // namespace

bool MatrixWellFormed(const TMatData& m) {
  if (m.rows < 1 || m.cols < 1) return false;
  const size_t n = size_t(m.count());
  switch (m.kind) {
    case mkReal:
    case mkComplex:
      return m.entries.size() == n && m.integers.empty();
    // The denominator stands behind the numerators, hence one element more than the matrix has
    // entries.
    case mkInteger:
      return m.integers.size() == n + 1 && m.entries.empty();
  }
  return false;
}

void EncodeEntries(const TMatData& m, ByteWriter& out) {
  if (m.kind == mkInteger) {
    for (const TBigInt& x : m.integers) EncodeBig(x, out);
    return;
  }
  for (const TCplx& z : m.entries) {
    out.Extended(z.re);
    if (m.kind == mkComplex) out.Extended(z.im);
  }
}

bool DecodeEntries(ByteReader& in, MatKind kind, int32_t rows, int32_t cols, TMatData& out) {
  // Both sizes are widened before the product, which could overflow in int32.
  const size_t n = size_t(rows) * size_t(cols);
  TMatData m;
  m.kind = kind;
  m.rows = rows;
  m.cols = cols;
  const bool ok =
      kind == mkInteger ? DecodeIntegers(in, n + 1, m) : DecodeScalars(in, n, kind == mkComplex, m);
  if (!ok) return false;
  out = std::move(m);
  return true;
}

}  // namespace tabulo
