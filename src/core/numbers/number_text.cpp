#include "core/numbers/number_text.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace tabulo {
namespace {

// Switches this thread to the C locale for the duration of a conversion, so that a desktop with
// a decimal comma still writes a point.
class CLocaleScope {
 public:
  CLocaleScope() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    old_ = uselocale(c);
  }
  ~CLocaleScope() { uselocale(old_); }

 private:
  locale_t old_;
};

}  // namespace

std::string FormatReal(Real x, int width, int decimals) {
  if (width < 0) width = 0;
  if (decimals < 0) decimals = 0;
  CLocaleScope scope;
  char small[64];
  int n = std::snprintf(small, sizeof small, "%*.*Lf", width, decimals, x);
  if (n < 0) return std::string();
  if (n < int(sizeof small)) return std::string(small, n);
  // Huge values print every integer digit; measure first, then fill.
  std::vector<char> big(size_t(n) + 1);
  std::snprintf(big.data(), big.size(), "%*.*Lf", width, decimals, x);
  return std::string(big.data(), n);
}

std::string FormatCplx(TCplx z, int maxLength, int decimals, bool complex) {
  std::string out = FormatReal(z.re, decimals + 2, decimals);
  if (complex) {
    // signbit would send -0.0 to " - "; a negative zero joins with " + ".
    out += z.im < 0 ? " - " : " + ";
    out += FormatReal(std::fabs(z.im), decimals + 2, decimals);
    out += 'i';
  }
  if (maxLength >= 0 && out.size() > size_t(maxLength)) out.resize(maxLength);
  return out;
}

std::string PadLeft(int width, std::string_view text, char fill) {
  if (width <= 0) return std::string();
  if (text.size() >= size_t(width)) return std::string(text.substr(0, width));
  std::string out(width - text.size(), fill);
  out += text;
  return out;
}

void ReplaceMinus(std::string& text, char glyph) {
  for (char& c : text)
    if (c == '-') c = glyph;
}

void RemoveChar(std::string& text, char c) {
  std::erase(text, c);
}

}  // namespace tabulo
