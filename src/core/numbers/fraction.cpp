/*
 * Exact fraction arithmetic on pairs of big integers. Sums, differences, products and parsed
 * decimals first build an unreduced numerator and denominator in local values, then pass them
 * through ReduceFraction. Results move to the outputs only after every step has succeeded, which
 * keeps the old values on failure and lets outputs alias inputs.
 */
#include "core/numbers/fraction.h"

#include <new>
#include <string>
#include <utility>

#include "core/numbers/real.h"

namespace tabulo {

Status ReduceFraction(Poller* poller, TBigInt& numerator, TBigInt& denominator) {
  TBigInt g, n, d, r;
  Status s = BigGcd(poller, numerator, denominator, g);
  // Already in lowest terms, so both divisions are skipped.
  if (s == kOk && BigIsUnit(g)) return kOk;
  if (s == kOk) s = BigDivMod(poller, numerator, g, n, r);
  if (s == kOk) s = BigDivMod(poller, denominator, g, d, r);
  if (s != kOk) return s;
  // Both quotients exist before either input changes; a failure in the second division must not
  // leave a half-reduced pair.
  numerator = std::move(n);
  denominator = std::move(d);
  return kOk;
}

namespace {

// a/b + c/d, or a/b - c/d when difference is set; the outputs change only on success.
Status FracCombine(Poller* poller, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
                   const TBigInt& c, const TBigInt& d, bool difference) {
  // For 1/6 + 1/4 these become 4, 6 and 24; the sum 10/24 then reduces to 5/12.
  TBigInt ad, cb, bd;
  Status s = BigMul(poller, ad, a, d);
  if (s == kOk) s = BigMul(poller, cb, c, b);
  if (s == kOk) s = BigMul(poller, bd, b, d);
  if (s == kOk) s = difference ? BigSub(ad, ad, cb) : BigAdd(ad, ad, cb);
  if (s == kOk) s = ReduceFraction(poller, ad, bd);
  if (s != kOk) return s;
  outN = std::move(ad);
  outD = std::move(bd);
  return kOk;
}

}  // namespace

Status FracSum(Poller* poller, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
               const TBigInt& c, const TBigInt& d) {
  return FracCombine(poller, outN, outD, a, b, c, d, false);
}

Status FracDifference(Poller* poller, TBigInt& outN, TBigInt& outD, const TBigInt& a,
                      const TBigInt& b, const TBigInt& c, const TBigInt& d) {
  return FracCombine(poller, outN, outD, a, b, c, d, true);
}

// To divide 2/3 by 4/5, pass a = 2, b = 5, c = 3, e = 4: 10/12 reduces to 5/6.
Status FracProduct(Poller* poller, TBigInt& outN, TBigInt& outD, const TBigInt& a, const TBigInt& b,
                   const TBigInt& c, const TBigInt& e) {
  TBigInt n, d;
  Status s = BigMul(poller, n, a, b);
  if (s == kOk) s = BigMul(poller, d, c, e);
  if (s == kOk) s = ReduceFraction(poller, n, d);
  if (s != kOk) return s;
  outN = std::move(n);
  outD = std::move(d);
  return kOk;
}

namespace {

constexpr size_t kMaxExponentDigits = 5;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// 10^k as a text read back: k + 1 characters, so the length rules of BigFromText apply.
Status PowerOfTen(int32_t k, TBigInt& out) {
  std::string text(size_t(k) + 1, '0');
  text[0] = '1';
  return BigFromText(text, out);
}

}  // namespace

// Drops the point and counts decimals as a negative power of ten. "-2.5e-3" gives digits 25 and
// exponent -1 - 3 = -4, so 25/10000, reduced to 1/400 and then negated.
Status FractionFromDecimal(std::string_view text, TBigInt& numerator, TBigInt& denominator) {
  try {
    std::string_view number = text.substr(0, RealPrefixLength(text, 0));
    bool negative = !number.empty() && number[0] == '-';
    std::string digits;
    int64_t exponent = 0;  // of ten, applied to the digits
    size_t i = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
    bool fraction = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
      if (number[i] == '.') {
        fraction = true;
        continue;
      }
      digits += number[i];
      if (fraction) --exponent;
    }
    if (i < number.size()) {  // the exponent: 'e', an optional sign, digits
      std::string_view e = number.substr(i + 1);
      // Reading e[0] relies on the number prefix holding at least one character after the exponent
      // letter.
      bool down = e[0] == '-';
      if (e[0] == '-' || e[0] == '+') e.remove_prefix(1);
      while (e.size() > 1 && e[0] == '0') e.remove_prefix(1);
      // Leading zeros are gone by now, so "e000012" passes and the largest accepted exponent is
      // 99999.
      if (e.size() > kMaxExponentDigits) return kOutOfRange;
      int64_t v = 0;
      for (char c : e) v = v * 10 + (IsDigit(c) ? c - '0' : 0);
      exponent += down ? -v : v;
    }
    TBigInt n, d, scale;
    BigFromInt(d, 1);
    if (digits.empty()) digits = "0";
    Status s = BigFromText(digits, n);
    // Zero needs no scaling, so "0e99999" never builds a huge power of ten.
    if (s == kOk && exponent != 0 && !BigIsZero(n)) {
      // Decimals after the point count into the exponent as well, so it can exceed five digits;
      // the symmetric bound keeps both the negation and the cast within int32_t.
      if (exponent < -int64_t(INT32_MAX) || exponent > INT32_MAX) return kOutOfRange;
      s = PowerOfTen(int32_t(exponent < 0 ? -exponent : exponent), scale);
      if (s == kOk && exponent > 0) s = BigMul(nullptr, n, n, scale);
      // A negative exponent puts the power of ten in the denominator, which otherwise stays 1.
      if (s == kOk && exponent < 0) d = std::move(scale);
    }
    // The null poller means this conversion cannot be stopped by a key.
    if (s == kOk) s = ReduceFraction(nullptr, n, d);
    if (s != kOk) return s;
    // The digits were read without their sign, so it is set last, and zero stays unsigned.
    n.set_negative(negative && !BigIsZero(n));
    numerator = std::move(n);
    denominator = std::move(d);
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
