/*
 * Turns quotients of big integers into text or a Real. A failed big-integer call becomes
 * std::bad_alloc through Check, which leaves the return values free for results. FractionText
 * divides out the greatest common divisor, and EntryFraction feeds it one numerator of a matrix
 * with the shared denominator. FractionToReal goes through decimal digits, which ParseReal then
 * reads.
 */
#include "core/matrix/fraction_text.h"

#include <cassert>
#include <new>

#include "core/numbers/real.h"

namespace tabulo {
namespace {

void Check(Status s) {
  if (s != kOk) throw std::bad_alloc();
}

// k must not be negative: the cast to size_t would turn it into an enormous length.
TBigInt PowerOfTen(long k) {
  TBigInt p;
  Check(BigFromText("1" + std::string(size_t(k), '0'), p));
  return p;
}

}  // namespace

std::string FractionText(const TBigInt& num, const TBigInt& den) {
  assert(!BigIsZero(den));
  if (BigIsZero(num)) return "0";
  TBigInt g, n, d, rest;
  Check(BigGcd(nullptr, num, den, g));
  Check(BigDivMod(nullptr, num, g, n, rest));
  Check(BigDivMod(nullptr, den, g, d, rest));
  // The sign belongs on the numerator, so 4/-6 comes out as "-2/3".
  if (d.negative()) {
    d.set_negative(false);
    n.set_negative(!n.negative());
  }
  std::string text = BigToString(n);
  if (!BigIsUnit(d)) text += "/" + BigToString(d);
  return text;
}

std::string DecimalText(const TBigInt& num, const TBigInt& den, int decimals) {
  TBigInt n = num, d = den, scale, q, r, twice;
  const bool negative = n.negative() != d.negative() && !BigIsZero(n);
  n.set_negative(false);
  d.set_negative(false);
  Check(BigFromText("1" + std::string(size_t(decimals), '0'), scale));
  Check(BigMul(nullptr, n, n, scale));
  Check(BigDivMod(nullptr, n, d, q, r));
  Check(BigAdd(twice, r, r));
  if (BigCompareMag(twice, d) <= 0) {  // 2r >= d: round up
    TBigInt one;
    BigFromInt(one, 1);
    Check(BigAdd(q, q, one));
  }
  std::string digits = BigToString(q);
  // Zeros on the left guarantee a digit before the point: with 3 decimals, "5" becomes "0005" and
  // then "0.005".
  if (digits.size() <= size_t(decimals))
    digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - size_t(decimals), ".");
  return (negative && !BigIsZero(q) ? "-" : "") + digits;
}

Real FractionToReal(const TBigInt& num, const TBigInt& den) {
  assert(!BigIsZero(den));
  if (BigIsZero(num)) return 0;
  std::string n = BigToString(num), d = BigToString(den);
  const bool negative = (n[0] == '-') != (d[0] == '-');
  if (n[0] == '-') n.erase(0, 1);
  if (d[0] == '-') d.erase(0, 1);
  Real value;
  // Numbers of up to 19 digits are below 10^19 and so below 2^64, which the 64-bit significand of
  // the 80-bit real holds exactly.
  if (n.size() <= 19 && d.size() <= 19) {
    // Both are exact reals: the quotient is rounded once.
    value = ParseReal(n) / ParseReal(d);
  } else {
    // About 40 digits of the quotient, with a last digit 1 standing for a non-zero remainder,
    // read at once: one correct rounding whatever the sizes, subnormal results included.
    const long shift = 40 - (long(n.size()) - long(d.size()));
    TBigInt top, bottom, q, r;
    Check(BigFromText(n, top));
    Check(BigFromText(d, bottom));
    if (shift > 0) Check(BigMul(nullptr, top, top, PowerOfTen(shift)));
    if (shift < 0) Check(BigMul(nullptr, bottom, bottom, PowerOfTen(-shift)));
    Check(BigDivMod(nullptr, top, bottom, q, r));
    const std::string digits = BigToString(q) + (BigIsZero(r) ? "0" : "1");
    // The exponent undoes the shift and the one digit appended. For 25 digits over 3, shift is 18,
    // the quotient has 40 or 41 digits, and the exponent is -19.
    value = ParseReal(digits + "e" + std::to_string(-shift - 1));
  }
  return negative ? -value : value;
}

std::string EntryFraction(const TMatData& m, int64_t index) {
  return FractionText(m.integers[size_t(index)], m.denom());
}

}  // namespace tabulo
