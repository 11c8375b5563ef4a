#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

#include "core/numbers/bigint_gcd_words.h"

namespace tabulo::bigint_detail {

namespace {

using Wide = unsigned __int128;
using SignedWide = __int128;

// The leading bits are held in 62 bits, so that they stay within 64 signed bits with a few
// cofactors added, and a single Lehmer step keeps its cofactors within 2^31, so that a quotient
// times a cofactor fits as well.
constexpr int kWindowBits = 62;
constexpr int64_t kStepLimit = int64_t(1) << 31;
// Two steps composed keep their cofactors within 2^62: a cofactor times a word then fits in 126
// bits, and a difference of two such products with a carry in 128.
constexpr int64_t kMatrixLimit = int64_t(1) << 62;
// The leading words from which both steps are taken.
constexpr int32_t kTopWords = 4;

// floor(w / 2^s) for a value below 2^64; words beyond n read as zero.
uint64_t BitsFrom(const Word* w, int32_t n, int32_t s) {
  const int32_t k = s / 64, off = s % 64;
  const Word low = k < n ? w[k] : 0, high = k + 1 < n ? w[k + 1] : 0;
  return off == 0 ? low : (low >> off) | (high << (64 - off));
}

// A run of Euclid steps: (x, y) becomes (A x + B y, C x + D y). An odd number of steps leaves A
// and D at most 0, B and C at least 0; an even number the other way round.
struct Matrix {
  int64_t A = 1, B = 0, C = 0, D = 1;
  bool odd = false;
};

// Lehmer's step (Knuth, algorithm L): the Euclid steps that hold for every pair (x + i, y + j)
// with 0 <= i, j <= width, the leading bits of the numbers being known that closely; cofactors
// and quotients stay within limit. False when not even one step was certain.
bool LehmerSteps(int64_t x, int64_t y, int64_t width, int64_t limit, Matrix& m) {
  if (x < 0 || y < 0) return false;
  // The ratio x / y is at its extremes at the corners (x + width, y) and (x, y + width); Euclid
  // runs on both while their quotients agree. Only the first corner's pair (n1, d1) is needed
  // whole; of the second, the divisor d2.
  uint64_t n1 = uint64_t(x + width), d1 = uint64_t(y);
  int64_t d2 = y + width;
  int64_t A = 1, B = 0, C = 0, D = 1;
  bool odd = false;
  while (d1 > 0) {
    // One unsigned division gives quotient and remainder; on current processors it is quicker
    // than subtracting, whose branches mispredict on Euclid's irregular quotients.
    const uint64_t uq = n1 / d1, ur = n1 % d1;
    const int64_t q = int64_t(uq), r1 = int64_t(ur);
    if (q == 0 || q > limit) break;
    const int64_t nextC = A - q * C, nextD = B - q * D;
    if (nextC > limit || nextC < -limit || nextD > limit || nextD < -limit) break;
    // The remainders of the corners differ by width times the difference of their cofactors.
    const int64_t r2 = r1 + width * (nextD - nextC);
    if (r2 < 0 || r2 >= d2) break;
    n1 = d1, d1 = ur, d2 = r2;
    A = C, B = D, C = nextC, D = nextD;
    odd = !odd;
  }
  if (B == 0) return false;
  m = Matrix{A, B, C, D, odd};
  return true;
}

// The matrix of the steps done by `first` and then by `second`.
Matrix Compose(const Matrix& second, const Matrix& first) {
  return Matrix{second.A * first.A + second.B * first.C, second.A * first.B + second.B * first.D,
                second.C * first.A + second.D * first.C, second.C * first.B + second.D * first.D,
                first.odd != second.odd};
}

int64_t Largest(const Matrix& m) {
  return std::max({std::abs(m.A), std::abs(m.B), std::abs(m.C), std::abs(m.D)});
}

// x2 = a p - b q and y2 = c q - d p over n words, for a, b, c, d below 2^62. The two carry
// chains run in the same loop, so each hides the other's latency. A difference is formed as
// a p + b (2^(64 n) - 1 - q) + b - b 2^(64 n), so that every sum is unsigned and the carries need
// no sign: each word adds b times the complement of q, the sum starts from a carry of b, and the
// carry out of the top is b exactly when the result fits n words without going negative.
bool CombineWords(Word* x2, Word* y2, const Word* p, const Word* q, int32_t n, Word a, Word b,
                  Word c, Word d) {
  Word cx = b, cy = d;
  for (int32_t i = 0; i < n; ++i) {
    const Word pi = p[i], qi = q[i];
    const Wide tx = Wide(a) * pi + cx + Wide(b) * ~qi;
    const Wide ty = Wide(c) * qi + cy + Wide(d) * ~pi;
    x2[i] = Word(tx);
    y2[i] = Word(ty);
    cx = Word(tx >> 64);
    cy = Word(ty >> 64);
  }
  return cx == b && cy == d;
}

// x2 = A x + B y and y2 = C x + D y over n words: always for whole numbers, which the steps keep
// non-negative; for leading words false when a result came out negative or too long. The sign
// pattern of the matrix makes both differences of non-negative products.
bool Combine(Word* x2, Word* y2, const Word* x, const Word* y, int32_t n, const Matrix& m) {
  auto abs = [](int64_t v) { return v < 0 ? 0 - Word(v) : Word(v); };
  if (m.odd) return CombineWords(x2, y2, y, x, n, abs(m.B), abs(m.A), abs(m.C), abs(m.D));
  return CombineWords(x2, y2, x, y, n, abs(m.A), abs(m.B), abs(m.D), abs(m.C));
}

int32_t BitLength(const Word* w, int32_t n) {
  while (n > 0 && w[n - 1] == 0) --n;
  return n == 0 ? 0 : 64 * n - std::countl_zero(w[n - 1]);
}

// The cofactors of the Euclid steps that two Lehmer steps decide for x (nx >= 2 words) and
// y < x (padded with zeros to nx words). The first step takes the leading bits of both; the second
// those of the leading words after the first step, which are known up to the unknown carry out of
// the words below them, a carry far below the bits it takes. False when not even one step was
// certain.
bool LeadingSteps(const Word* x, int32_t nx, const Word* y, Matrix& m) {
  const int32_t low = std::max(0, nx - kTopWords), n = nx - low;
  const Word* xt = x + low;
  const Word* yt = y + low;
  const int32_t s1 = std::max(0, BitLength(xt, n) - kWindowBits);
  if (!LehmerSteps(int64_t(BitsFrom(xt, n, s1)), int64_t(BitsFrom(yt, n, s1)), 1, kStepLimit, m))
    return false;
  Word x1[kTopWords], y1[kTopWords];
  if (!Combine(x1, y1, xt, yt, n, m)) return true;
  const int32_t s2 = std::max(0, BitLength(x1, n) - kWindowBits);
  // Without words below, the leading words are the numbers. Else the carry the words below would
  // have sent up is unknown, below 2^31 either way (the first step's cofactors); with at least 32
  // bits dropped from the leading words, each number lies within its leading bits - 1 and + 2.
  const int64_t slack = low == 0 ? 0 : 1;
  if (low > 0 && s2 < 32) return true;
  const int64_t x2 = int64_t(BitsFrom(x1, n, s2)) - slack,
                y2 = int64_t(BitsFrom(y1, n, s2)) - slack;
  Matrix second;
  const int64_t limit = std::min(kStepLimit, kMatrixLimit / 2 / Largest(m));
  if (LehmerSteps(x2, y2, 1 + 2 * slack, limit, second)) m = Compose(second, m);
  return true;
}

int32_t Trim(const Word* w, int32_t n) {
  while (n > 1 && w[n - 1] == 0) --n;
  return n;
}

}  // namespace

Word Gcd64(Word u, Word v) {
  if (u == 0) return v;
  if (v == 0) return u;
  const int shift = std::countr_zero(u | v);
  u >>= std::countr_zero(u);
  do {
    v >>= std::countr_zero(v);
    if (u > v) std::swap(u, v);
    v -= u;
  } while (v != 0);
  return u << shift;
}

// Euclid on words. Leading bits drive Lehmer steps that replace many divisions by one pass over
// both numbers; a long division steps in when the leading bits cannot decide.
bool GcdWords(Poller* poller, Word* a, int32_t na, Word* b, int32_t nb, int32_t& length) {
  Scratch<Word> spare{2 * size_t(na)}, work{2 * size_t(na) + 1};
  Word* x = a;
  Word* y = b;
  Word* x2 = spare.data();
  Word* y2 = x2 + na;
  int32_t nx = na, ny = nb;
  while (ny >= 2) {
    Matrix m;
    if (ny >= nx - 1 && LeadingSteps(x, nx, y, m)) {
      // y is padded with zeros up to nx words.
      Combine(x2, y2, x, y, nx, m);
      std::swap(x, x2);
      std::swap(y, y2);
      if (PollStop(poller, nx)) return false;
      nx = Trim(x, nx);
      ny = Trim(y, nx);
    } else {
      // x mod y overwrites the low ny words of x, and the pair turns over; nothing above those
      // words is read again.
      DivideWords(x, nx, y, ny, nullptr, work.data());
      if (PollStop(poller, int64_t(nx) * (nx - ny + 1))) return false;
      std::swap(x, y);
      nx = ny;
      ny = Trim(y, nx);
    }
  }
  if (PollStop(poller, nx)) return false;
  if (y[0] != 0) {
    x[0] = Gcd64(y[0], RemainderByWord(x, nx, y[0]));
    nx = 1;
  }
  if (x != a) std::copy(x, x + nx, a);
  length = nx;
  return true;
}

}  // namespace tabulo::bigint_detail
