/*
 * Gives the display text of one matrix element: integers use only the field width, other kinds the
 * decimals too, and the minus glyph goes in last for both.
 */
#include "core/matrix/entry_format.h"

#include "core/numbers/number_text.h"

namespace tabulo {

std::string FormatEntry(const TMatData& m, int64_t index, const EntryFormat& format) {
  std::string text;
  if (m.kind == mkInteger) {
    const TBigInt& x = m.integers[size_t(index)];
    text = BigToText(x, format.fieldWidth, 0, x.top(), 0, 0);
  } else {
    text = FormatCplx(m.entries[size_t(index)], format.fieldWidth, format.decimals,
                      m.kind == mkComplex);
  }
  if (format.minusGlyphOn) ReplaceMinus(text, format.minusGlyph);
  return text;
}

}  // namespace tabulo
