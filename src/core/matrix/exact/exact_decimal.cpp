/*
 * Turns number texts into exact fractions and fractions into an integer matrix. SplitCell settles
 * the syntax for both IsCellNumber and ReadExactNumber, so the two agree on what a number looks
 * like; DecimalFraction then applies the size limit and writes powers of ten as appended zeros.
 * FractionsToMatrix takes such numerators and denominators and brings them over one common
 * denominator.
 */
#include "core/matrix/exact/exact_decimal.h"

#include <new>

#include "core/matrix/exact/exact.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The parts of one decimal: its digits without the point, how many of them stand behind it,
// and the exponent. False when text is not a decimal.
struct Decimal {
  bool negative = false;
  std::string digits;
  long scale = 0;  // value = digits * 10^scale
};

// Digits are appended to out, so it must come in fresh.
bool SplitDecimal(std::string_view text, bool signAllowed, Decimal& out) {
  size_t i = 0;
  if (signAllowed && i < text.size() && (text[i] == '-' || text[i] == '+'))
    out.negative = text[i++] == '-';
  size_t whole = 0, fraction = 0;
  while (i < text.size() && IsDigit(text[i])) out.digits += text[i++], ++whole;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) out.digits += text[i++], ++fraction;
  }
  // Refuses "", "-", "." and "e5", while "5." and ".5" pass.
  if (whole + fraction == 0) return false;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) minus = text[i++] == '-';
    if (i == text.size()) return false;
    while (i < text.size() && IsDigit(text[i])) {
      // Once past the limit, further digits are read but not counted, so the exponent cannot
      // overflow: "1e999999999" stops at 9999, which DecimalFraction refuses.
      if (exponent <= kMaxExactExponent) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (minus) exponent = -exponent;
  }
  if (i != text.size()) return false;
  // "12.5e3" has digits "125" and one digit behind the point, so scale is 3 - 1 = 2 and the value
  // 125 * 10^2.
  out.scale = exponent - long(fraction);
  return true;
}

// Splits at the first slash. A second one ends up in the divisor and fails there, as in "1/2/3";
// so does a signed divisor, as in "3/-4".
bool SplitCell(std::string_view text, Decimal& top, Decimal& bottom, bool& quotient) {
  const size_t slash = text.find('/');
  quotient = slash != std::string_view::npos;
  if (!quotient) return SplitDecimal(text, true, top);
  return SplitDecimal(text.substr(0, slash), true, top) &&
         SplitDecimal(text.substr(slash + 1), false, bottom);
}

// num / den of one decimal, both non-negative but for num's sign.
Status DecimalFraction(const Decimal& d, TBigInt& num, TBigInt& den) {
  // Leading zeros cost nothing to drop and keep "0.000...1" short.
  size_t first = d.digits.find_first_not_of('0');
  // Zero returns before the size test and loses its sign: "-0.00" and "0e99999" both read as 0/1.
  if (first == std::string::npos) {
    BigFromInt(num, 0);
    BigFromInt(den, 1);
    return kOk;
  }
  const long digits = long(d.digits.size() - first);
  // scale + digits is the place of the leading digit, so the limit judges the value and not the
  // exponent as typed: "1e5000" gives 5001 and passes, "10e5000" gives 5002 and does not.
  if (d.scale + digits > kMaxExactExponent + 1 || d.scale + digits < -kMaxExactExponent)
    return kInconsistent;
  std::string top = d.digits.substr(first), bottom = "1";
  // "25e2" becomes 2500/1 and "12.5" becomes 125/10.
  if (d.scale >= 0)
    top.append(size_t(d.scale), '0');
  else
    bottom.append(size_t(-d.scale), '0');
  if (BigFromText(top, num) != kOk || BigFromText(bottom, den) != kOk) return kNoMemory;
  num.set_negative(d.negative);
  return kOk;
}

}  // namespace

// Judges syntax only: "1/0" and "1e9999" are true here, yet ReadExactNumber refuses them.
bool IsCellNumber(std::string_view text) {
  Decimal top, bottom;
  bool quotient;
  return SplitCell(text, top, bottom, quotient);
}

Status ReadExactNumber(std::string_view text, TBigInt& num, TBigInt& den) {
  Decimal top, bottom;
  bool quotient;
  if (!SplitCell(text, top, bottom, quotient)) return kInconsistent;
  try {
    TBigInt n, d;
    if (Status s = DecimalFraction(top, n, d); s != kOk) return s;
    if (quotient) {
      TBigInt bn, bd;
      if (Status s = DecimalFraction(bottom, bn, bd); s != kOk) return s;
      if (BigIsZero(bn)) return kInconsistent;
      // Dividing by bn/bd multiplies crosswise: "1.5/0.25" is 15/10 over 25/100, thus 1500/250.
      // The divisor has no sign, so d stays positive.
      if (BigMul(nullptr, n, n, bd) != kOk || BigMul(nullptr, d, d, bn) != kOk) return kNoMemory;
    }
    num = std::move(n);
    den = std::move(d);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  return kOk;
}

Real ReadRealNumber(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return ParseReal(text);
  return ParseReal(text.substr(0, slash)) / ParseReal(text.substr(slash + 1));
}

// Numerators may be moved out of num, so the caller must not rely on its contents afterwards, even
// on failure.
Status FractionsToMatrix(Poller* poller, int32_t rows, int32_t cols, std::vector<TBigInt>& num,
                         std::vector<TBigInt>& den, TMatData& out) {
  TMatData m;
  if (MakeMatrix(m, mkInteger, rows, cols) != kOk) return kNoMemory;
  try {
    const size_t n = size_t(rows) * size_t(cols);
    TBigInt common, factor, rest;
    BigFromInt(common, 1);
    for (size_t i = 0; i < n; ++i)
      if (!BigIsUnit(den[i]))
        if (Status s = BigLcm(poller, common, den[i], common); s != kOk) return s;
    for (size_t i = 0; i < n; ++i) {
      // A common denominator of 1 means that no entry needs scaling, and the numerator can be
      // moved instead of multiplied.
      if (BigIsUnit(den[i]) && BigIsUnit(common)) {
        m.integers[i] = std::move(num[i]);
        continue;
      }
      // common is a multiple of den[i], so rest is zero. For 1/4 and 1/6, common is 12 and the
      // factors 3 and 2 give 3/12 and 2/12.
      if (Status s = BigDivMod(poller, common, den[i], factor, rest); s != kOk) return s;
      if (Status s = BigMul(poller, m.integers[i], num[i], factor); s != kOk) return s;
    }
    m.denom() = common;
    if (Status s = NormalizeMatrix(poller, m); s != kOk) return s;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  out = std::move(m);
  return kOk;
}

}  // namespace tabulo
