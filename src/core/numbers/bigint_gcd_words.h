#pragma once
#include <cstdint>

#include "core/numbers/bigint_limbs.h"
#include "core/numbers/poller.h"

// The gcd works on binary words (base 2^64, least significant first) rather than on decimal
// limbs: a word holds 2.4 times the bits of a limb, so every pass over the numbers is that much
// shorter, and carries come out of the products for free instead of from divisions by 10^8.
// Converting to words and back is quadratic as well, but costs less than the passes it saves.
namespace tabulo::bigint_detail {

using Word = uint64_t;

// Words needed for a number of n limbs (every n >= 1).
inline int32_t WordsForLimbs(int32_t n) {
  return n / 2 + 2;
}

// Writes the n limbs a and b (same length, leading zero limbs allowed) as words, returning their
// word counts without leading zero words (at least 1) in na and nb. wa and wb hold
// WordsForLimbs(n) words each. False when the poller said stop.
bool LimbsToWords(Poller* poller, const Limb* a, const Limb* b, int32_t n, Word* wa, int32_t& na,
                  Word* wb, int32_t& nb);
// Writes the nw words w as limbs into out (LimbsForWords(nw) limbs), returning the limb count
// without leading zero limbs. Destroys w. False when the poller said stop.
bool WordsToLimbs(Poller* poller, Word* w, int32_t nw, Limb* out, int32_t& n);
// Limbs needed for a number of nw words.
inline int32_t LimbsForWords(int32_t nw) {
  return 3 * nw + 4;
}

// gcd(u, v) for words, by binary gcd: shifts and subtractions cost less than the hardware
// divisions of Euclid.
Word Gcd64(Word u, Word v);

// Division by one word through a precomputed reciprocal (Möller and Granlund, "Improved
// division by invariant integers"): two products in place of a hardware division.
class WordDivisor {
 public:
  explicit WordDivisor(Word d);  // d > 0

  // (high, low) div the normalised divisor (d shifted until its top bit is set), high below it;
  // the remainder goes to r.
  Word DivideTwo(Word high, Word low, Word& r) const {
    using Wide = unsigned __int128;
    const Wide p = Wide(inverse_) * high + ((Wide(high + 1) << 64) | low);
    Word q = Word(p >> 64);
    Word rest = low - q * d_;
    // Taken about half the time, so done without a branch; the second correction is rare.
    const Word over = 0 - Word(rest > Word(p));
    q += over;
    rest += over & d_;
    if (rest >= d_) {
      ++q;
      rest -= d_;
    }
    r = rest;
    return q;
  }
  // The n words a div d into q (unless null; q may be a), returning a mod d.
  Word Divide(const Word* a, int32_t n, Word* q) const;
  // w = w div d^2 over n >= 1 words, with r1 = w mod d and r2 = (w div d) mod d. The second
  // division runs a word behind the first, so that their remainder chains overlap.
  void DivideTwice(Word* w, int32_t n, Word& r1, Word& r2) const;

 private:
  int shift_;
  Word d_;        // d << shift_
  Word inverse_;  // floor((2^128 - 1) / d_) - 2^64
};

// a div b into q[0 .. na - nb] (unless q is null) and a mod b, for a of na words, b of nb >= 2
// words, b's top word non-zero and na >= nb: the remainder overwrites the low nb words of a (the
// words above are left unspecified). q may not overlap a or b; work holds na + nb + 1 words.
void DivideWords(Word* a, int32_t na, const Word* b, int32_t nb, Word* q, Word* work);
// a mod d for a single word d > 0.
Word RemainderByWord(const Word* a, int32_t n, Word d);

// Up to `passes` Lehmer steps on the n limbs x > y > 0 (y padded with zeros), replacing them by a
// later pair of Euclid's remainders with the same gcd, still x > y and y possibly 0. Stops early
// when the leading digits cannot decide, when y is 0 or when y is much shorter. False when the
// poller said stop.
bool DecimalLehmerPasses(Poller* poller, Limb* x, Limb* y, int32_t n, int passes);

// gcd(a, b) for a >= b >= 0, a of na and b of nb words (no leading zero words, b padded with
// zeros to na words). Both arrays are overwritten; the gcd is left in a with its word count in
// length. False when the poller said stop.
bool GcdWords(Poller* poller, Word* a, int32_t na, Word* b, int32_t nb, int32_t& length);

}  // namespace tabulo::bigint_detail
