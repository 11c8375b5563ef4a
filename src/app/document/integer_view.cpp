/*
 * Chooses the text of one grid cell, either the document's own entry text or, in the fraction and
 * decimal views, a text built from the numerator and the common denominator.
 */
#include "app/document/integer_view.h"

#include "app/document/matrix_document.h"
#include "core/matrix/fraction_text.h"
#include "core/numbers/number_text.h"

namespace tabulo {

std::string GridEntryText(const MatrixDocument& d, int64_t index) {
  const TMatData& m = d.matrix();
  if (m.kind != mkInteger || d.integerView == IntegerView::kNumerators || index >= m.count())
    return d.EntryText(index);
  try {
    const TBigInt& num = m.integers[size_t(index)];
    std::string text = d.integerView == IntegerView::kFractions
                           ? FractionText(num, m.denom())
                           : DecimalText(num, m.denom(), d.format.decimals);
    // The minimum of 4 keeps at least one character before the dots; at width 8 a longer text
    // keeps 5.
    const size_t width = size_t(std::max(d.format.fieldWidth, 4));
    if (text.size() > width) text = text.substr(0, width - 3) + "...";
    if (d.format.minusGlyphOn) ReplaceMinus(text, d.format.minusGlyph);
    return text;
  } catch (const std::bad_alloc&) {
    return "...";
  }
}

}  // namespace tabulo
