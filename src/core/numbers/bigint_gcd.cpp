#include <algorithm>
#include <new>
#include <utility>

#include "core/numbers/bigint.h"
#include "core/numbers/bigint_gcd_words.h"
#include "core/numbers/bigint_internal.h"
#include "core/numbers/bigint_limbs.h"

namespace tabulo {

using namespace bigint_detail;

namespace {

// Below this many limbs, converting to words costs less than a long division, so operands of
// about the same length go to words at once.
constexpr int32_t kDivideFirstLimbs = 32;
// Up to this many words a gcd is converted as it is, whatever its length: the divisions that
// would give it from its cofactor cost more.
constexpr int32_t kShortGcdWords = 8;
// Decimal Lehmer passes tried before converting: enough for cofactors of about 40 digits, and a
// few per cent of a random gcd's time.
constexpr int kDecimalPasses = 4;

// out = the n words w as a number. Destroys w. False when told to stop.
bool WordsToBig(Poller* poller, Word* w, int32_t n, TBigInt& out) {
  Scratch<Limb> limbs{size_t(LimbsForWords(n))};
  int32_t length = 0;
  if (!WordsToLimbs(poller, w, n, limbs.data(), length)) return false;
  FromLimbs(limbs.data(), length, out);
  return true;
}

// g = the gcd in the nw words gw, a divisor of u (nu words in uw, nl limbs in ul, its top limb
// non-zero). Converting costs the square of the length, so a long gcd more than half as long as
// u comes out of the short cofactor u / g instead: that is converted, and u divided by it in
// limbs. Destroys gw and uw. False when told to stop.
bool GcdToBig(Poller* poller, Word* gw, int32_t nw, Word* uw, int32_t nu, const Limb* ul,
              int32_t nl, TBigInt& g) {
  if (nw <= kShortGcdWords || 2 * nw <= nu) return WordsToBig(poller, gw, nw, g);
  int32_t nc = nu - nw + 1;
  Scratch<Word> c{size_t(nu)}, work{size_t(nu) + nw + 1};
  if (nw == 1) {
    WordDivisor(gw[0]).Divide(uw, nu, c.data());
    nc = nu;
  } else {
    DivideWords(uw, nu, gw, nw, c.data(), work.data());
  }
  while (nc > 1 && c[size_t(nc) - 1] == 0) --nc;
  Scratch<Limb> cl{size_t(LimbsForWords(nc))};
  int32_t ncl = 0;
  if (!WordsToLimbs(poller, c.data(), nc, cl.data(), ncl)) return false;
  const int32_t nq = nl - ncl + 1;
  Scratch<Limb> q{size_t(nq)}, r{size_t(ncl)}, limbWork{size_t(nl) + ncl + 1};
  if (!DivModLimbs(poller, ul, nl, cl.data(), ncl, q.data(), r.data(), limbWork.data()))
    return false;
  FromLimbs(q.data(), nq, g);
  return true;
}

// g = gcd(u, v) for u > v > 0 of n limbs (u's top limb non-zero, v padded with zeros), by way of
// words. False when told to stop.
bool GcdLimbs(Poller* poller, const Limb* u, const Limb* v, int32_t n, TBigInt& g) {
  const int32_t words = WordsForLimbs(n);
  Scratch<Word> store{3 * size_t(words)};
  Word* wa = store.data();
  Word* wb = wa + words;
  Word* wu = wb + words;
  int32_t na = 0, nb = 0;
  if (!LimbsToWords(poller, u, v, n, wa, na, wb, nb)) return false;
  std::fill(wb + nb, wb + na, 0);
  std::copy(wa, wa + na, wu);
  int32_t nw = 0;
  if (!GcdWords(poller, wa, na, wb, nb, nw)) return false;
  return GcdToBig(poller, wa, nw, wu, na, u, n, g);
}

// gcd(abs(x), abs(y)) for abs(x) > abs(y) > 0.
void GcdAbs(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& g, bool& stopped) {
  if (IsWord(x)) {
    const uint64_t v = Gcd64(WordValue(x), WordValue(y));
    stopped = PollStop(poller, 1);
    if (!stopped) SetWord(g, v);
    return;
  }
  const int32_t n = LimbCount(x), m = LimbCount(y);
  Scratch<Limb> a{size_t(n)}, b{size_t(n)}, work{size_t(n) + m + 1};
  ToLimbs(x, a.data());
  std::fill(b.data(), b.data() + n, 0);
  ToLimbs(y, b.data());
  if (m >= n - 1 && n < kDivideFirstLimbs) {
    stopped = !GcdLimbs(poller, a.data(), b.data(), n, g);
    return;
  }
  // One long division first, in limbs: it costs a pass when the quotient is short, ends the work
  // when y divides x, and leaves numbers of y's length to convert when y is much shorter.
  stopped = !DivModLimbs(poller, a.data(), n, b.data(), m, nullptr, a.data(), work.data());
  if (stopped) return;
  if (TrimLimbs(a.data(), m) == 1 && a[0] == 0) {
    FromLimbs(b.data(), m, g);
    return;
  }
  // A few decimal passes settle a long common factor with short cofactors before the
  // conversion to words, which would cost more than all the rest.
  stopped = !DecimalLehmerPasses(poller, b.data(), a.data(), m, kDecimalPasses);
  if (stopped) return;
  const int32_t nb = TrimLimbs(b.data(), m);
  if (TrimLimbs(a.data(), nb) == 1 && a[0] == 0) {
    FromLimbs(b.data(), nb, g);
    return;
  }
  stopped = !GcdLimbs(poller, b.data(), a.data(), nb, g);
}

}  // namespace

Status BigGcd(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& out) {
  try {
    bool xZero = BigIsZero(x), yZero = BigIsZero(y);
    if (xZero && yZero) {
      out.SetSmall(1);
      return kInconsistent;
    }
    if (xZero || yZero) {
      AssignAbs(out, xZero ? y : x);
      return kOk;
    }
    int c = CompareAbs(x, y);
    if (c == 0) {
      AssignAbs(out, y);
      return kOk;
    }
    bool stopped = false;
    GcdAbs(poller, c > 0 ? x : y, c > 0 ? y : x, out, stopped);
    if (stopped) {
      out.SetSmall(1);
      return kStopped;
    }
    return kOk;
  } catch (const std::bad_alloc&) {
    out.SetSmall(1);
    return kNoMemory;
  }
}

Status BigLcm(Poller* poller, const TBigInt& x, const TBigInt& y, TBigInt& out) {
  if (BigIsZero(x) || BigIsZero(y)) {
    out.SetSmall(1);
    return kInconsistent;
  }
  TBigInt g, q, r;
  Status s = BigGcd(poller, x, y, g);
  // abs(x) / g * abs(y) equals abs(x * y) / g and keeps the intermediate small.
  if (s == kOk) s = BigDivMod(poller, x, g, q, r);
  if (s == kOk) s = BigMul(poller, q, q, y);
  if (s != kOk) {
    out.SetSmall(1);
    return s;
  }
  q.set_negative(false);
  out = std::move(q);
  return kOk;
}

}  // namespace tabulo
