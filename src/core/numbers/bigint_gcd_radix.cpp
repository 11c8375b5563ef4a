#include <algorithm>

#include "core/numbers/bigint_gcd_words.h"

namespace tabulo::bigint_detail {

namespace {

using Wide = unsigned __int128;

// Two limbs at a time: the largest power of the limb base within a word.
constexpr Word kPair = Word(kLimbBase) * kLimbBase;

// One word of w * kPair + carry, the carry kept.
inline Word MulAdd(Word w, Word& carry) {
  const Wide t = Wide(w) * kPair + carry;
  carry = Word(t >> 64);
  return Word(t);
}

// Puts v on top of the n words w, as the number's new leading words (none when v is 0).
inline void AppendTop(Word* w, int32_t& n, Wide v) {
  if (v >> 64 != 0) {
    w[n++] = Word(v);
    w[n++] = Word(v >> 64);
  } else if (v != 0) {
    w[n++] = Word(v);
  }
}

// w = (w * kPair + c1) * kPair + c0 over n words, growing n by the words carried out. The two
// steps go through the words together, the second a word behind the first, so that a pass over
// the words does two steps and their carry chains overlap.
void MulAddTwoPairs(Word* w, int32_t& n, Word c1, Word c0) {
  for (int32_t i = 0; i < n; ++i) w[i] = MulAdd(MulAdd(w[i], c1), c0);
  // The first step's carry is a word the second step still goes through.
  const Word top = MulAdd(c1, c0);
  AppendTop(w, n, Wide(top) | (Wide(c0) << 64));
}

}  // namespace

// Horner's rule from the top, two limbs per step and two steps per pass.
bool LimbsToWords(Poller* poller, const Limb* a, const Limb* b, int32_t n, Word* wa, int32_t& na,
                  Word* wb, int32_t& nb) {
  na = nb = 0;
  auto pair = [](const Limb* l, int32_t i) { return l[i + 1] * Word(kLimbBase) + l[i]; };
  // The leading n % 4 limbs, below 10^24, start the words.
  int32_t i = n - n % 4;
  Wide leadA = 0, leadB = 0;
  for (int32_t j = n - 1; j >= i; --j) {
    leadA = leadA * kLimbBase + a[j];
    leadB = leadB * kLimbBase + b[j];
  }
  AppendTop(wa, na, leadA);
  AppendTop(wb, nb, leadB);
  while (i > 0) {
    i -= 4;
    MulAddTwoPairs(wa, na, pair(a, i + 2), pair(a, i));
    MulAddTwoPairs(wb, nb, pair(b, i + 2), pair(b, i));
    if (PollStop(poller, na)) return false;
  }
  if (na == 0) wa[na++] = 0;
  if (nb == 0) wb[nb++] = 0;
  return true;
}

// Repeated division by two limbs' worth, two divisions per pass, the remainders giving the limbs
// from the bottom.
bool WordsToLimbs(Poller* poller, Word* w, int32_t nw, Limb* out, int32_t& n) {
  static const WordDivisor pair(kPair);
  n = 0;
  while (nw > 0) {
    Word low = 0, high = 0;
    pair.DivideTwice(w, nw, low, high);
    for (const Word r : {low, high}) {
      out[n++] = Limb(r % kLimbBase);
      out[n++] = Limb(r / kLimbBase);
    }
    while (nw > 0 && w[nw - 1] == 0) --nw;
    if (PollStop(poller, nw)) return false;
  }
  if (n == 0) out[n++] = 0;
  n = TrimLimbs(out, n);
  return true;
}

}  // namespace tabulo::bigint_detail
