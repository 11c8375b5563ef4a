#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/matrix/exact_images.h"
#include "core/matrix/exact_internal.h"
#include "core/matrix/exact_rational.h"
#include "core/matrix/exact_residues.h"

// The inverse alone, with no determinant, needs only as many primes as its own entries take,
// often far fewer than Hadamard's bound asks for (the Hilbert matrices' inverses are small
// integers over a small denominator, their determinants tiny fractions). A candidate x / q comes
// from the images by rational reconstruction and is then proved right without any product:
// x = q w^-1 modulo the product Q of the primes makes every entry of w x - q I a multiple of Q,
// and bounded by n max|w| max|x| + q; below Q it is zero, so w x = q I exactly.
namespace tabulo::exact_detail {

namespace {

// Bits a candidate fraction must leave to spare below the modulus (see FractionDenominator).
constexpr double kSlackBits = 40;

// One attempt with the primes the images have so far.
class Attempt {
 public:
  explicit Attempt(const InverseImages& images)
      : images_(images),
        k_(images.primes().size()),
        crt_(images.primes()),
        qres_(k_, 1),
        digits_(images.count() * k_) {
    prefixBits_.push_back(0);
    for (u32 p : images.primes()) {
      mods_.emplace_back(p);
      prefixBits_.push_back(prefixBits_.back() + std::log2(double(p)));
    }
    // |x| <= the product of the first s primes keeps n max|w| |x| below a quarter of Q.
    budget_ = prefixBits_.back() - 2 - std::log2(double(images.order())) - images.topBits();
    BigFromInt(q_, 1);
  }

  // done = true with x / scale = w^-1 when the candidate is proved. kOk, kNoMemory, kStopped.
  Status Run(Poller* frame, IntRows& x, TBigInt& scale, bool& done);

 private:
  bool Small(size_t e);
  Status Widen(Poller* frame, size_t e, bool& widened);

  const InverseImages& images_;
  size_t k_;
  Remainders crt_;
  std::vector<u32> qres_, digits_;  // q modulo each prime; each entry's digits of q w^-1
  std::vector<Modulus> mods_;
  std::vector<double> prefixBits_;  // log2 of the product of the first s primes
  double budget_ = 0;
  TBigInt q_;
};

// The count s of leading mixed-radix digits that carry the value: beyond them every digit is 0
// (then 0 <= v < p0 ... p(s-1)) or p - 1 (then v > Q - p0 ... p(s-1)), so that the symmetric
// value is at most the product of the first s primes in magnitude.
size_t Significant(const u32* d, const std::vector<u32>& primes) {
  size_t s = primes.size();
  if (d[s - 1] == 0) {
    while (s > 0 && d[s - 1] == 0) --s;
  } else if (d[s - 1] == primes[s - 1] - 1) {
    while (s > 0 && d[s - 1] == primes[s - 1] - 1) --s;
  }
  return s;
}

// Computes the digits of entry e of q w^-1; true when they fit the certificate's budget.
bool Attempt::Small(size_t e) {
  u32* d = digits_.data() + e * k_;
  for (size_t i = 0; i < k_; ++i) {
    d[i] = u32(mods_[i].Reduce(u64(images_.image(i)[e]) * qres_[i]));
  }
  crt_.ToDigits(nullptr, d, 1, 1);
  return prefixBits_[Significant(d, images_.primes())] <= budget_;
}

// q *= the denominator that entry e of q w^-1 shows, when it shows one and q stays below a
// quarter of Q.
Status Attempt::Widen(Poller* frame, size_t e, bool& widened) {
  widened = false;
  TBigInt y, modulus, den;
  crt_.Rebuild(digits_.data() + e * k_, 1, y);
  crt_.Product(modulus);
  Status s = IsNegative(y) ? BigAdd(y, y, modulus) : kOk;
  bool found = false;
  if (s == kOk) s = FractionDenominator(frame, y, modulus, kSlackBits, den, found);
  if (s != kOk || !found || BigIsUnit(den)) return s;
  if (s = BigMul(frame, q_, q_, den); s != kOk) return s;
  if (Log2Magnitude(q_) + 2 >= prefixBits_.back()) return kOk;
  for (size_t i = 0; i < k_; ++i) qres_[i] = Residue(q_, images_.primes()[i]);
  widened = true;
  return kOk;
}

Status Attempt::Run(Poller* frame, IntRows& x, TBigInt& scale, bool& done) {
  done = false;
  const size_t count = images_.count();
  if (budget_ < 0 || count == 0) return kOk;
  // Round the entries until all of them in a row fit with the same q; every change of q at
  // least doubles it, and q stays below Q, so the round ends.
  size_t clean = 0;
  for (size_t e = 0; clean < count; e = (e + 1) % count) {
    if (Small(e)) {
      ++clean;
      continue;
    }
    bool widened = false;
    if (Status s = Widen(frame, e, widened); s != kOk || !widened) return s;
    if (!Small(e)) return kOk;
    clean = 1;
    if (PollStop(frame, int64_t(count) * int64_t(k_))) return kStopped;
  }
  if (PollStop(frame, int64_t(count) * int64_t(k_ * k_))) return kStopped;
  IntRows r;
  r.cols = images_.order();
  r.cells.resize(count);
  for (size_t e = 0; e < count; ++e) crt_.Rebuild(digits_.data() + e * k_, 1, r.cells[e]);
  x = std::move(r);
  scale = std::move(q_);
  done = true;
  return kOk;
}

}  // namespace

Status ModularInverse(Poller* frame, IntRows& w, int32_t n, IntRows& x, TBigInt& scale,
                      bool& singular) {
  InverseImages images(w, n);
  singular = false;
  // Attempts come each time the primes grow by a quarter, so their cost stays a fraction of the
  // eliminations' when the inverse is as long as the bound allows (as for random matrices).
  size_t next = 2;
  while (!images.Complete()) {
    if (Status s = images.Extend(frame, singular); s != kOk || singular) return s;
    if (images.primes().size() < next || images.Complete()) continue;
    next = std::max(next + 1, next * 5 / 4);
    bool done = false;
    if (Status s = Attempt(images).Run(frame, x, scale, done); s != kOk || done) return s;
  }
  return RebuildAdjugate(frame, images, x, scale);
}

}  // namespace tabulo::exact_detail
