#include <algorithm>
#include <bit>

#include "core/numbers/bigint_gcd_words.h"

namespace tabulo::bigint_detail {

using Wide = unsigned __int128;

WordDivisor::WordDivisor(Word d)
    : shift_(std::countl_zero(d)), d_(d << shift_), inverse_(Word(~Wide(0) / d_)) {}

Word WordDivisor::Divide(const Word* a, int32_t n, Word* q) const {
  if (n == 0) return 0;
  const int s = shift_;
  // a is read shifted left by s bits, so that the divisor is normalised; the quotient does not
  // change, and the remainder comes out shifted by s.
  auto shifted = [&](int32_t i) {
    const Word low = i > 0 ? a[i - 1] : 0;
    return s == 0 ? a[i] : (a[i] << s) | (low >> (64 - s));
  };
  Word r = s == 0 ? 0 : a[n - 1] >> (64 - s);
  for (int32_t i = n - 1; i >= 0; --i) {
    const Word word = shifted(i);
    const Word digit = DivideTwo(r, word, r);
    if (q) q[i] = digit;
  }
  return r >> s;
}

void WordDivisor::DivideTwice(Word* w, int32_t n, Word& r1, Word& r2) const {
  const int s = shift_;
  auto join = [s](Word high, Word low) { return s == 0 ? high : (high << s) | (low >> (64 - s)); };
  Word ra = s == 0 ? 0 : w[n - 1] >> (64 - s), rb = 0;
  Word above = 0;  // the first quotient's word above the current one
  for (int32_t i = n - 1; i >= 0; --i) {
    const Word q = DivideTwo(ra, join(w[i], i > 0 ? w[i - 1] : 0), ra);
    if (i == n - 1) {
      rb = s == 0 ? 0 : q >> (64 - s);
    } else {
      w[i + 1] = DivideTwo(rb, join(above, q), rb);  // w[i + 1] was read a step ago
    }
    above = q;
  }
  w[0] = DivideTwo(rb, join(above, 0), rb);
  r1 = ra >> s;
  r2 = rb >> s;
}

Word RemainderByWord(const Word* a, int32_t n, Word d) {
  return WordDivisor(d).Divide(a, n, nullptr);
}

namespace {

// u[0 .. n) = v << s, for 0 <= s < 64; returns the bits shifted out of the top.
Word ShiftLeft(Word* u, const Word* v, int32_t n, int s) {
  if (s == 0) {
    std::copy(v, v + n, u);
    return 0;
  }
  Word out = v[n - 1] >> (64 - s);
  for (int32_t i = n - 1; i > 0; --i) u[i] = (v[i] << s) | (v[i - 1] >> (64 - s));
  u[0] = v[0] << s;
  return out;
}

// u[0 .. n] -= q * v[0 .. n); true when the difference went below zero.
bool SubtractMultiple(Word* u, const Word* v, int32_t n, Word q) {
  Word carry = 0, borrow = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Wide p = Wide(q) * v[i] + carry;
    carry = Word(p >> 64);
    const Word low = Word(p);
    const Word t = u[i] - low;
    const Word b1 = u[i] < low;
    u[i] = t - borrow;
    borrow = b1 + (t < borrow);
  }
  const Wide top = Wide(carry) + borrow;
  const bool negative = Wide(u[n]) < top;
  u[n] = Word(Wide(u[n]) - top);
  return negative;
}

// u[0 .. n] += v[0 .. n), the carry out of u[n] dropped (it cancels the borrow that called for
// the addition).
void AddBack(Word* u, const Word* v, int32_t n) {
  Word carry = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Wide t = Wide(u[i]) + v[i] + carry;
    u[i] = Word(t);
    carry = Word(t >> 64);
  }
  u[n] += carry;
}

}  // namespace

// Knuth's algorithm D in base 2^64.
void DivideWords(Word* a, int32_t na, const Word* b, int32_t nb, Word* q, Word* work) {
  const int s = std::countl_zero(b[nb - 1]);
  Word* v = work;
  Word* u = work + nb;
  ShiftLeft(v, b, nb, s);
  u[na] = ShiftLeft(u, a, na, s);
  const Word top = v[nb - 1], next = v[nb - 2];
  const WordDivisor divisor(top);
  for (int32_t j = na - nb; j >= 0; --j) {
    Word* uj = u + j;
    // The quotient digit from the top two words, at most two too large after the correction by
    // the third (Knuth 4.3.1, Theorem B).
    Word digit = ~Word(0), r = 0;
    bool rFits = false;
    if (uj[nb] < top) {
      digit = divisor.DivideTwo(uj[nb], uj[nb - 1], r);
      rFits = true;
    } else {
      const Wide rest = Wide(uj[nb - 1]) + top;  // the remainder of (u1, u0) - (2^64 - 1) * top
      rFits = rest >> 64 == 0;
      r = Word(rest);
    }
    while (rFits && Wide(digit) * next > ((Wide(r) << 64) | uj[nb - 2])) {
      --digit;
      const Wide sum = Wide(r) + top;
      rFits = sum >> 64 == 0;
      r = Word(sum);
    }
    if (SubtractMultiple(uj, v, nb, digit)) {
      AddBack(uj, v, nb);
      --digit;
    }
    if (q) q[j] = digit;
  }
  // The remainder is in u[0 .. nb), shifted by s.
  if (s == 0) {
    std::copy(u, u + nb, a);
    return;
  }
  for (int32_t i = 0; i + 1 < nb; ++i) a[i] = (u[i] >> s) | (u[i + 1] << (64 - s));
  a[nb - 1] = u[nb - 1] >> s;
}

}  // namespace tabulo::bigint_detail
