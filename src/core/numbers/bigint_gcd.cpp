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

// gcd(abs(x), abs(y)) into the limbs g (LimbsForWords(WordsForLimbs(n)) of them), for n limbs
// a >= b > 0 (b padded with zeros). False when told to stop.
bool GcdLimbs(Poller* frame, const Limb* a, const Limb* b, int32_t n, Limb* g, int32_t& length) {
  const int32_t words = WordsForLimbs(n);
  Scratch<Word> store{2 * size_t(words)};
  Word* wa = store.data();
  Word* wb = wa + words;
  int32_t na = 0, nb = 0;
  if (!LimbsToWords(frame, a, b, n, wa, na, wb, nb)) return false;
  std::fill(wb + nb, wb + na, 0);
  int32_t nw = 0;
  if (!GcdWords(frame, wa, na, wb, nb, nw)) return false;
  return WordsToLimbs(frame, wa, nw, g, length);
}

// gcd(abs(x), abs(y)) for abs(x) > abs(y) > 0.
void GcdAbs(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& g, bool& stopped) {
  if (IsWord(x)) {
    const uint64_t v = Gcd64(WordValue(x), WordValue(y));
    stopped = PollStop(frame, 1);
    if (!stopped) SetWord(g, v);
    return;
  }
  int32_t n = LimbCount(x);
  const int32_t m = LimbCount(y);
  Scratch<Limb> a{size_t(n)}, b{size_t(n)};
  ToLimbs(x, a.data());
  std::fill(b.data(), b.data() + n, 0);
  ToLimbs(y, b.data());
  Limb* u = a.data();
  Limb* v = b.data();
  // A much shorter y: one long division first, in limbs, so that only numbers of y's length
  // are converted to words.
  if (m < n - 1) {
    Scratch<Limb> work{size_t(n) + m + 1};
    stopped = !DivModLimbs(frame, u, n, v, m, nullptr, u, work.data());
    if (stopped) return;
    std::swap(u, v);
    n = m;
    if (TrimLimbs(v, n) == 1 && v[0] == 0) {
      FromLimbs(u, n, g);
      return;
    }
  }
  Scratch<Limb> out{size_t(LimbsForWords(WordsForLimbs(n)))};
  int32_t length = 0;
  stopped = !GcdLimbs(frame, u, v, n, out.data(), length);
  if (!stopped) FromLimbs(out.data(), length, g);
}

}  // namespace

Status BigGcd(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& out) {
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
    GcdAbs(frame, c > 0 ? x : y, c > 0 ? y : x, out, stopped);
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

Status BigLcm(Poller* frame, const TBigInt& x, const TBigInt& y, TBigInt& out) {
  if (BigIsZero(x) || BigIsZero(y)) {
    out.SetSmall(1);
    return kInconsistent;
  }
  TBigInt g, q, r;
  Status s = BigGcd(frame, x, y, g);
  // abs(x) / g * abs(y) equals abs(x * y) / g and keeps the intermediate small.
  if (s == kOk) s = BigDivMod(frame, x, g, q, r);
  if (s == kOk) s = BigMul(frame, q, q, y);
  if (s != kOk) {
    out.SetSmall(1);
    return s;
  }
  q.set_negative(false);
  out = std::move(q);
  return kOk;
}

}  // namespace tabulo
