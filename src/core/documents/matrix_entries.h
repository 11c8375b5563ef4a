#pragma once
#include "core/documents/byte_buffer.h"
#include "core/matrix/matrix.h"

// The entry section of a matrix file: extended reals, complex pairs, or big-integer records
// (top, sign byte, top + 1 cells) for the numerators and the common denominator.
namespace tabulo {

// The top and the sign byte that open every big-integer record.
inline constexpr size_t kBigRecordHeaderBytes = 4 + 1;

// True when m has a size of at least 1 x 1, a kind of the three, and the entry array of that
// kind with the right count.
bool MatrixWellFormed(const TMatData& m);

// Appends the entries of a well-formed m.
void EncodeEntries(const TMatData& m, ByteWriter& out);

// Reads the entries of a rows x cols matrix of `kind` (sizes already checked) into out.
// False for a short section, a non-canonical extended value, a big-integer record with a
// negative top, a top beyond the bytes left, a sign byte other than 0 or 1 or a cell outside
// 0 to 9999, and a zero denominator. Nothing is allocated from a
// count before the count is checked against the bytes that remain. Throws std::bad_alloc when
// memory runs out.
bool DecodeEntries(ByteReader& in, MatKind kind, int32_t rows, int32_t cols, TMatData& out);

}  // namespace tabulo
