// The copy of one column of a matrix.
#include <new>

#include "core/analysis/generators.h"
#include "core/numbers/real.h"

namespace tabulo {

// The number is parsed first, but a missing source is reported ahead of a bad number. For a source
// of three columns, 4 gives kNothingToShow and 0 gives kOutOfRange.
GeneratorResult CopyColumn(const TMatData* source, std::string_view column) {
  constexpr size_t kFieldLength = 19;  // what the copy dialog reads of the column number
  const std::string_view text = column.substr(0, kFieldLength);
  const int32_t k = ParseInt(text);
  if (!source) return GeneratorResult{kMatrixNotFound, {}, {}};
  if (k > source->cols) return GeneratorResult{kNothingToShow, {}, {}};
  if (k < 1) return GeneratorResult{kOutOfRange, {}, {}};
  GeneratorResult out;
  try {
    out.status = MakeMatrix(out.matrix, source->kind, source->rows, 1);
    if (out.status != kOk) return out;
    for (int32_t i = 0; i < source->rows; ++i) {
      if (source->kind == mkInteger) {
        out.matrix.integers[size_t(i)] = source->num(i, k - 1);
      } else {
        out.matrix.entries[size_t(i)] = source->at(i, k - 1);
      }
    }
    // The numerators were copied as they stand, so without the source's denominator the column
    // would hold other values.
    if (source->kind == mkInteger) out.matrix.denom() = source->denom();
    out.notes = "coluna #";
    // The label takes the field's text, cut to length, not the parsed number.
    out.notes += text;
  } catch (const std::bad_alloc&) {
    out = GeneratorResult{kNoMemory, {}, {}};
  }
  return out;
}

}  // namespace tabulo
