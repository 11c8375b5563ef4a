/*
 * Makes functions that write one matrix entry as text: rounded, in full or for LaTeX. Each looks
 * at the matrix's kind when called, so one function serves every kind; integer-mode entries go
 * through EntryFraction and ignore the decimals and the decimal comma.
 */
#include "core/documents/entry_texts.h"

#include <cmath>

#include "core/matrix/fraction_text.h"
#include "core/numbers/number_text.h"
#include "core/numbers/shortest_real.h"

namespace tabulo {
namespace {

std::string Rounded(Real x, int decimals, bool decimalComma) {
  std::string text = FormatReal(x, 0, decimals);
  if (decimalComma)
    for (char& c : text)
      if (c == '.') c = ',';
  return text;
}

// "a+bi" or "a-bi" from the texts of the two parts.
std::string ComplexText(const TCplx& z, const std::function<std::string(Real)>& part) {
  // The sign bit also catches a negative zero. The part gets the absolute value, so the sign is
  // written once: 2 and -3 give the form 2-3i.
  const bool minus = std::signbit(z.im);
  return part(z.re) + (minus ? "-" : "+") + part(std::fabs(z.im)) + "i";
}

}  // namespace

EntryTextFn RoundedEntries(int decimals, bool decimalComma) {
  // Captures by value, because the returned function outlives this call.
  return [=](const TMatData& m, int64_t index) -> std::string {
    if (m.kind == mkInteger) return EntryFraction(m, index);
    auto part = [&](Real x) { return Rounded(x, decimals, decimalComma); };
    const TCplx& z = m.entries[size_t(index)];
    return m.kind == mkComplex ? ComplexText(z, part) : part(z.re);
  };
}

EntryTextFn FullEntries() {
  return [](const TMatData& m, int64_t index) -> std::string {
    if (m.kind == mkInteger) return EntryFraction(m, index);
    const TCplx& z = m.entries[size_t(index)];
    return m.kind == mkComplex ? ComplexText(z, ShortestRealText) : ShortestRealText(z.re);
  };
}

EntryTextFn LatexEntries(int decimals) {
  EntryTextFn rounded = RoundedEntries(decimals, false);
  return [rounded](const TMatData& m, int64_t index) -> std::string {
    if (m.kind != mkInteger) return rounded(m, index);
    std::string text = EntryFraction(m, index);
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return text;
    // The minus goes before the fraction: "-2/3" becomes "-\frac{2}{3}". Texts without a slash
    // have already been returned unchanged.
    const bool minus = text[0] == '-';
    const size_t from = minus ? 1 : 0;
    return std::string(minus ? "-" : "") + "\\frac{" + text.substr(from, slash - from) + "}{" +
           text.substr(slash + 1) + "}";
  };
}

}  // namespace tabulo
