#include <algorithm>

#include "core/numbers/bigint_gcd_words.h"

namespace tabulo::bigint_detail {

namespace {

using Wide = unsigned __int128;

// Two limbs at a time: the largest power of the limb base within a word.
constexpr Word kPair = Word(kLimbBase) * kLimbBase;

// a = a * kPair + ca and b = b * kPair + cb over na and nb words, growing a count when a word is
// carried out. The two carry chains run in one loop, so that each hides the other's latency.
inline void MulAddPairs(Word* wa, int32_t& na, Word ca, Word* wb, int32_t& nb, Word cb) {
  const int32_t both = std::min(na, nb);
  for (int32_t i = 0; i < both; ++i) {
    const Wide ta = Wide(wa[i]) * kPair + ca;
    const Wide tb = Wide(wb[i]) * kPair + cb;
    wa[i] = Word(ta);
    wb[i] = Word(tb);
    ca = Word(ta >> 64);
    cb = Word(tb >> 64);
  }
  for (int32_t i = both; i < na; ++i) {
    const Wide t = Wide(wa[i]) * kPair + ca;
    wa[i] = Word(t);
    ca = Word(t >> 64);
  }
  for (int32_t i = both; i < nb; ++i) {
    const Wide t = Wide(wb[i]) * kPair + cb;
    wb[i] = Word(t);
    cb = Word(t >> 64);
  }
  if (ca != 0) wa[na++] = ca;
  if (cb != 0) wb[nb++] = cb;
}

}  // namespace

// Horner's rule from the top, two limbs per step.
bool LimbsToWords(Poller* frame, const Limb* a, const Limb* b, int32_t n, Word* wa, int32_t& na,
                  Word* wb, int32_t& nb) {
  na = nb = 0;
  int32_t i = n;
  if (i % 2 == 1) {
    --i;
    MulAddPairs(wa, na, a[i], wb, nb, b[i]);
  }
  while (i > 0) {
    i -= 2;
    MulAddPairs(wa, na, a[i + 1] * Word(kLimbBase) + a[i], wb, nb,
                b[i + 1] * Word(kLimbBase) + b[i]);
    if (PollStop(frame, na)) return false;
  }
  if (na == 0) wa[na++] = 0;
  if (nb == 0) wb[nb++] = 0;
  return true;
}

// Repeated division by two limbs' worth, the remainders giving the limbs from the bottom.
bool WordsToLimbs(Poller* frame, Word* w, int32_t nw, Limb* out, int32_t& n) {
  static const WordDivisor pair(kPair);
  n = 0;
  while (nw > 0) {
    const Word r = pair.Divide(w, nw, w);
    out[n++] = Limb(r % kLimbBase);
    out[n++] = Limb(r / kLimbBase);
    while (nw > 0 && w[nw - 1] == 0) --nw;
    if (PollStop(frame, nw)) return false;
  }
  if (n == 0) out[n++] = 0;
  n = TrimLimbs(out, n);
  return true;
}

}  // namespace tabulo::bigint_detail
