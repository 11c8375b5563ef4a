#pragma once
#include <string>
#include <string_view>

#include "core/matrix/matrix.h"
#include "core/status.h"

// The Matrix Market exchange format (.mtx): a banner line, comment lines behind "%", a size
// line, then the entries, either as "row column value" triples (coordinate) or as every value
// column by column (array).
namespace tabulo {

// Reads coordinate and array files of the fields real, integer, complex and pattern, general,
// symmetric, skew-symmetric or hermitian. The kind follows the field: real -> mkReal, complex ->
// mkComplex, integer and pattern (entries 1) -> mkInteger. Sizes are checked against
// kMaxEntries before the matrix is made. kOk; kCannotOpen for a text that is not such a file
// (a bad banner, size, index or value, a wrong entry count, a symmetry of a non-square
// matrix); kNoMemory. out unchanged on failure.
Status ReadMatrixMarket(std::string_view text, TMatData& out);

// The file text of m, general, with every digit of each value (the shortest reals that read
// back the same): coordinate (the non-zero entries) or array. An integer matrix with
// denominator 1 is written as integers, any other as reals. LF line ends. May throw
// std::bad_alloc.
std::string MatrixMarketText(const TMatData& m, bool coordinate);

}  // namespace tabulo
