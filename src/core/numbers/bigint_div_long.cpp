#include <algorithm>

#include "core/numbers/bigint_limbs.h"

// Schoolbook long division with a remainder of signed 64-bit cells that are not carried between
// steps. Subtracting a multiple of the divisor is then a multiply-subtract per limb with nothing
// running along the loop, so it vectorises; the quotient limb comes from a floating-point
// estimate of the remainder's top that is never more than one off either way, so no step needs a
// correction and the divisor needs no scaling. Digits one off leave a remainder slightly below
// zero or slightly above the divisor, which the next digit takes back; one carry pass at the end
// settles both.
//
// Bounds, with B = kLimbBase and V the divisor: the estimate errs by less than 2e-5, so every
// partial remainder lies within (-2e-5 V, (1 + 2e-5) V) times its power of B and every quotient
// digit within B + 2001 of zero. A cell then moves by less than 1.00003e16 a digit. It takes the
// products of n digits at most, and of at most kCarryFreeSteps + 3 between carry passes, so it
// stays below 5.2e18 in size, as does the top cell times B when it is folded into the cell
// below: both within int64.
namespace tabulo::bigint_detail {
namespace {

constexpr int64_t kB = kLimbBase;
constexpr int32_t kCarryFreeSteps = 512;
// Digits come four at a time once the divisor has kTopCells limbs: see LongDivision::Block.
constexpr int32_t kBlock = 4;
constexpr int32_t kTopCells = 8;
constexpr double kLift = 4096;  // above any negative digit's size

// w[0 .. n) -= d * v: 32-bit operands, so the vector units multiply four at a time.
TABULO_VECTOR_CLONES void SubtractMultiple(int64_t* w, const Limb* v, int32_t n, int32_t d) {
  for (int32_t i = 0; i < n; ++i) w[i] -= int64_t(d) * int64_t(int32_t(v[i]));
}

// w[m] -= d0 p[m] + d1 p[m + 1] + d2 p[m + 2] + d3 p[m + 3] for m < len: four digits' products
// in one pass over the cells.
TABULO_VECTOR_CLONES void SubtractFour(int64_t* w, const int32_t* p, int32_t len, int32_t d0,
                                       int32_t d1, int32_t d2, int32_t d3) {
  const int64_t e0 = d0, e1 = d1, e2 = d2, e3 = d3;
  for (int32_t m = 0; m < len; ++m)
    w[m] -= e0 * p[m] + e1 * p[m + 1] + e2 * p[m + 2] + e3 * p[m + 3];
}

// floor(t / B) for any sign, and t becomes t - that * B, in [0, B). Without a branch: the signs
// of the cells are as good as random.
inline int64_t CarryOut(int64_t& t) {
  const int64_t c = (t >= 0 ? t : t - (kB - 1)) / kB;
  t -= c * kB;
  return c;
}

// The same for t in [-B, 2B), where the carry is -1, 0 or 1 and needs no division.
inline int64_t SmallCarryOut(int64_t& t) {
  const int64_t c = int64_t(t >= kB) - int64_t(t < 0);
  t -= c * kB;
  return c;
}

// Carries w[0 .. n - 1) into [0, B), the last cell taking what is left over. A carry that waited
// for the one below would chain a division per cell; two passes that split every cell on its
// own first shrink the carries from 5.2e10 to 600 and then to one, and only the last pass runs
// along the cells, with a compare.
void Carry(int64_t* w, int32_t n) {
  for (int pass = 0; pass < 2; ++pass) {
    int64_t below = 0;
    for (int32_t i = 0; i + 1 < n; ++i) {
      int64_t low = w[i];
      const int64_t c = CarryOut(low);
      w[i] = low + below;
      below = c;
    }
    w[n - 1] += below;
  }
  int64_t carry = 0;
  for (int32_t i = 0; i + 1 < n; ++i) {
    w[i] += carry;
    carry = SmallCarryOut(w[i]);
  }
  w[n - 1] += carry;
}

// The remainder w[0 .. n), carried, lies in (-V, 2V): brings it into [0, V) and returns the
// change to the quotient's lowest digit.
int32_t SettleRemainder(int64_t* w, const Limb* v, int32_t n) {
  Carry(w, n);
  if (w[n - 1] < 0) {
    for (int32_t i = 0; i < n; ++i) w[i] += v[i];
    Carry(w, n);
    return -1;
  }
  int32_t i = n - 1;
  while (i > 0 && w[i] == v[i]) --i;
  if (w[i] < v[i]) return 0;
  for (int32_t i = 0; i < n; ++i) w[i] -= v[i];
  Carry(w, n);
  return 1;
}

// Writes the digits, each within B + 2001 of zero, as limbs; the carry out of the top is zero.
void CarryDigits(const int64_t* digits, int32_t n, Limb* q) {
  int64_t carry = 0;
  for (int32_t j = 0; j < n; ++j) {
    int64_t t = digits[j] + carry;
    carry = SmallCarryOut(t);
    q[j] = Limb(t);
  }
}

// The quotient digit for a remainder whose top cell c[0] holds all of it above c[-1]: the top two
// cells fit together (their sum is below 1.0001e16 even when each is far larger), the two under
// them count only as fractions.
class TopEstimate {
 public:
  explicit TopEstimate(const Limb* v, int32_t n) {
    const double top =
        double(v[n - 1]) + (double(v[n - 2]) + (n > 2 ? double(v[n - 3]) : 0) / kB) / kB;
    high_ = 1.0 / top;
    next_ = high_ / kB;
    low_ = next_ / kB;
  }
  int32_t operator()(const int64_t* c) const {
    const int64_t high = c[0] * kB + c[-1];
    const double e = double(high) * high_ + double(c[-2]) * next_ + double(c[-3]) * low_;
    // floor, the digit being above -kLift: truncation rounds toward zero, which is floor for
    // positive numbers; kLift is so small against 2^53 that the sum loses nothing that counts.
    return int32_t(e + kLift) - int32_t(kLift);
  }

 private:
  double high_, next_, low_;
};

// The remainder cells w (one zero cell below w[0] lets the estimate look three cells down even
// for the last digit of a two-limb divisor) and the divisor v of n limbs.
struct LongDivision {
  int64_t* w;
  const Limb* v;
  int32_t n;
  TopEstimate estimate;
  int64_t* digits;

  // Digit j: subtracts it times v at cell j and folds the top cell into the one below.
  void Step(int32_t j) {
    int64_t* c = w + j + n;
    const int32_t d = estimate(c);
    SubtractMultiple(w + j, v, n, d);
    c[-1] += c[0] * kB;
    digits[j] = d;
  }

  // Digits j down to j - 3, for n >= kTopCells; p is v as signed values after three zeros.
  // Each digit needs the top cells as left by the ones before, so the top kTopCells cells take
  // the digits one by one, and the cells below take all four in one pass. That pass starts four
  // cells lower each time, so its vector loads meet whole the stores of the pass before.
  void Block(int32_t j, const int32_t* p) {
    int64_t* top = w + j + n - kTopCells;  // the top cells, top[kTopCells] the folded one above
    const Limb* vTop = v + n - kTopCells;
    int32_t d[kBlock];
    for (int32_t t = 0; t < kBlock; ++t) {
      int64_t* c = top + kTopCells - t;
      d[t] = estimate(c);
      for (int32_t r = 0; r < kTopCells - t; ++r) top[r] -= int64_t(d[t]) * vTop[r + t];
      c[-1] += c[0] * kB;
      digits[j - t] = d[t];
    }
    SubtractFour(w + j - 3, p, n + 3 - kTopCells, d[0], d[1], d[2], d[3]);
  }
};

}  // namespace

bool DivideLong(Poller* poller, Limb* u, int32_t nu, const Limb* v, int32_t n, Limb* q) {
  const int32_t steps = nu - n;
  Scratch<int64_t, 512> cells{size_t(nu) + 1};
  int64_t* w = cells.data() + 1;
  w[-1] = 0;
  std::copy(u, u + nu, w);
  Scratch<int64_t, 256> digits{size_t(std::max(steps, 1))};
  LongDivision division{w, v, n, TopEstimate(v, n), digits.data()};
  const bool blocks = n >= kTopCells;
  Scratch<int32_t, 256> padded{blocks ? size_t(n) + 3 : 0};
  if (blocks) {
    std::fill(padded.data(), padded.data() + 3, 0);
    std::copy(v, v + n, padded.data() + 3);
  }
  int32_t sinceCarry = 0;
  for (int32_t j = steps - 1; j >= 0;) {
    const int32_t count = blocks && (j + 1) % kBlock == 0 ? kBlock : 1;
    if (count == kBlock) {
      division.Block(j, padded.data());
    } else {
      division.Step(j);
    }
    j -= count;
    sinceCarry += count;
    if (n > kCarryFreeSteps && sinceCarry >= kCarryFreeSteps) {
      Carry(w + j + 1, n);  // the cells below were never touched
      sinceCarry = 0;
    }
    if (PollStop(poller, int64_t(count) * n)) return false;
  }
  digits[0] += SettleRemainder(w, v, n);
  std::copy(w, w + n, u);
  if (q) CarryDigits(digits.data(), steps, q);
  return true;
}

}  // namespace tabulo::bigint_detail
