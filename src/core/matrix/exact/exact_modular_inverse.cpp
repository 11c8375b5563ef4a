#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact_images.h"
#include "core/matrix/exact/exact_internal.h"
#include "core/matrix/exact/exact_rational.h"
#include "core/matrix/exact/exact_remainders.h"

// The inverse alone, with no determinant, needs only as many primes as its own entries take,
// often far fewer than Hadamard's bound asks for (the Hilbert matrices' inverses are small
// integers over a small denominator, their determinants tiny fractions). A candidate x / q comes
// from the images by rational reconstruction and is then proved right without any product:
// x = q w^-1 modulo the product Q of the primes makes every entry of w x - q I a multiple of Q,
// and bounded by the largest row sum of |w| times max|x|, plus q; below Q it is zero, so
// w x = q I exactly.
namespace tabulo::exact_detail {

namespace {

// Bits a candidate fraction must leave to spare below the modulus (see FractionDenominator).
constexpr double kSlackBits = 40;

// One attempt with the primes the images have so far: a probe entry proposes the denominator q,
// then every entry of q w^-1 is read back at once, and the first one too long to fit widens q.
// q starts from the previous attempt's: it is usually most of the answer already.
class Attempt {
 public:
  Attempt(const InverseImages& images, TBigInt& q)
      : images_(images),
        k_(images.primes().size()),
        count_(images.count()),
        crt_(images.primes()),
        probe_(k_),
        digits_(count_ * k_),
        q_(q) {
    prefixBits_.push_back(0);
    for (u32 p : images.primes()) prefixBits_.push_back(prefixBits_.back() + std::log2(double(p)));
    // |x| below 2^budget keeps every row sum of |w| |x| below a quarter of Q.
    budget_ = prefixBits_.back() - 2 - images.rowBits();
    SetFactors();
  }

  // done = true with x / scale = w^-1 when the candidate is proved; q is left at the latest
  // candidate denominator either way. kOk, kStopped; may throw std::bad_alloc.
  Status Run(Poller* poller, IntRows& x, TBigInt& scale, bool& done);

 private:
  void SetFactors();
  bool Fits(const u32* digits, size_t stride) const;
  bool EntryFits(size_t e);
  bool FillDigits(Poller* poller);
  Status Widen(Poller* poller, const u32* digits, size_t stride, bool& widened);

  const InverseImages& images_;
  size_t k_, count_;
  Remainders crt_;
  std::vector<ShoupFactor> factors_;  // q modulo each prime
  // The digits of q w^-1: one entry's, and every entry's (prime by prime, entry by entry).
  std::vector<u32> probe_, digits_;
  std::vector<double> prefixBits_;  // log2 of the product of the first s primes
  double budget_ = 0;
  TBigInt& q_;
};

void Attempt::SetFactors() {
  factors_.clear();
  for (u32 p : images_.primes()) factors_.emplace_back(Residue(q_, p), p);
}

// True when the value with these mixed-radix digits is below 2^budget in magnitude. Beyond its
// leading s digits every digit is 0 or every one is p - 1; with R the product of the first
// s - 1 primes and d digit s - 1, the value is then below (d + 1) R, or above -(p - d) R.
bool Attempt::Fits(const u32* d, size_t stride) const {
  const std::vector<u32>& primes = images_.primes();
  const u32 top = d[(k_ - 1) * stride];
  if (top != 0 && top != primes[k_ - 1] - 1) return false;
  const bool negative = top != 0;
  size_t s = k_;
  auto carries = [&](size_t i) { return d[i * stride] != (negative ? primes[i] - 1 : 0); };
  while (s > 0 && !carries(s - 1)) --s;
  if (s == 0) return budget_ >= 0;  // 0 or -1
  const u32 lead = d[(s - 1) * stride];
  const u64 factor = negative ? u64(primes[s - 1]) - lead : u64(lead) + 1;
  return prefixBits_[s - 1] + double(std::bit_width(factor)) <= budget_;
}

// Computes the digits of entry e of q w^-1 alone into probe_.
bool Attempt::EntryFits(size_t e) {
  for (size_t i = 0; i < k_; ++i) {
    probe_[i] = factors_[i].Mul(images_.image(i)[e], images_.primes()[i]);
  }
  crt_.ToDigits(nullptr, probe_.data(), 1, 1);
  return Fits(probe_.data(), 1);
}

// The digits of every entry of q w^-1 into digits_. False when the poller said stop.
bool Attempt::FillDigits(Poller* poller) {
  for (size_t i = 0; i < k_; ++i) {
    MulAll(digits_.data() + i * count_, images_.image(i), count_, factors_[i], images_.primes()[i]);
  }
  return crt_.ToDigits(poller, digits_.data(), count_, count_);
}

// q *= the denominator that the value with these digits shows, when it shows one and q stays
// below a quarter of Q.
Status Attempt::Widen(Poller* poller, const u32* digits, size_t stride, bool& widened) {
  widened = false;
  std::vector<u64> y, modulus;
  crt_.RebuildBinary(digits, stride, y);
  crt_.ProductBinary(modulus);
  TBigInt den, wider;
  bool found = false;
  Status s = FractionDenominator(poller, y, modulus, kSlackBits, den, found);
  if (s != kOk || !found || BigIsUnit(den)) return s;
  if (s = BigMul(poller, wider, q_, den); s != kOk) return s;
  if (Log2Magnitude(wider) + 2 >= prefixBits_.back()) return kOk;
  q_ = std::move(wider);
  SetFactors();
  widened = true;
  return kOk;
}

Status Attempt::Run(Poller* poller, IntRows& x, TBigInt& scale, bool& done) {
  done = false;
  if (budget_ < 0 || count_ == 0) return kOk;
  // A single entry first: for matrices whose inverse is as long as the bound allows, this is
  // where the attempt ends.
  bool widened = false;
  while (!EntryFits(0)) {
    if (Status s = Widen(poller, probe_.data(), 1, widened); s != kOk || !widened) return s;
  }
  // Every change of q at least doubles it, and q stays below Q, so the passes end.
  for (;;) {
    if (!FillDigits(poller)) return kStopped;
    size_t e = 0;
    while (e < count_ && Fits(digits_.data() + e, count_)) ++e;
    if (e == count_) break;
    if (Status s = Widen(poller, digits_.data() + e, count_, widened); s != kOk || !widened) {
      return s;
    }
  }
  IntRows r;
  r.cols = images_.order();
  r.cells.resize(count_);
  for (size_t e = 0; e < count_; ++e) crt_.Rebuild(digits_.data() + e, count_, r.cells[e]);
  if (PollStop(poller, int64_t(count_) * int64_t(k_ * k_))) return kStopped;
  x = std::move(r);
  scale = q_;
  done = true;
  return kOk;
}

}  // namespace

Status ModularInverse(Poller* poller, IntRows& w, int32_t n, IntRows& x, TBigInt& scale,
                      bool& singular) {
  InverseImages images(w, n);
  singular = false;
  TBigInt q;
  BigFromInt(q, 1);
  // Attempts come each time the primes grow by a quarter, so their cost stays a fraction of the
  // eliminations' when the inverse is as long as the bound allows (as for random matrices).
  size_t next = 2;
  while (!images.Complete()) {
    if (Status s = images.Extend(poller, singular); s != kOk || singular) return s;
    images.ReportProgress(poller);
    if (images.primes().size() < next || images.Complete()) continue;
    next = std::max(next + 1, next * 5 / 4);
    bool done = false;
    Status s = Attempt(images, q).Run(poller, x, scale, done);
    if (s == kOk && done) images.ReportProgress(poller, true);
    if (s != kOk || done) return s;
  }
  Status s = RebuildAdjugate(poller, images, x, scale);
  if (s == kOk) images.ReportProgress(poller, true);
  return s;
}

}  // namespace tabulo::exact_detail
