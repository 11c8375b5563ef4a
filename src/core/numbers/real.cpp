#include "core/numbers/real.h"

#include <locale.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tabulo {

int32_t RoundToInt(Real x) {
  int sign = x < 0 ? -1 : 1;
  Real a = std::fabs(x);
  if (!(a <= 2147483647.0L)) return sign * 2147483647;  // also catches NaN
  Real k = std::floor(a);
  if (a - k > 0.5L) k += 1;
  if (k > 2147483647.0L) k = 2147483647.0L;  // 2147483647.6 would round out of range
  return sign * static_cast<int32_t>(k + 0.01L);
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the longest prefix that reads as a decimal number (after blanks), 0 when none.
size_t NumberPrefix(std::string_view t, size_t i) {
  size_t start = i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    if (j < t.size() && IsDigit(t[j])) {
      while (j < t.size() && IsDigit(t[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

Real ParseReal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  size_t n = NumberPrefix(text, i);
  if (n == 0) return 0;
  // Only the accepted prefix reaches strtold, so its extras (hex, inf, nan) never apply, and
  // the C locale keeps the point the decimal separator on any desktop.
  std::string number(text.substr(i, n));
  return strtold_l(number.c_str(), nullptr, CLocale());
}

size_t RealPrefixLength(std::string_view text, size_t start) {
  return NumberPrefix(text, start);
}

int32_t ParseInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t v = 0;
  while (i < text.size() && IsDigit(text[i])) {
    v = v * 10 + (text[i++] - '0');
    if (v > int64_t(INT32_MAX) + 1) v = int64_t(INT32_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  return static_cast<int32_t>(v);
}

}  // namespace tabulo
