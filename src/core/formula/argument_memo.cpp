#include "core/formula/argument_memo.h"

#include <cstring>

namespace tabulo {
namespace {

// Fewer calls than this are computed faster than remembered.
constexpr size_t kMinCalls = size_t(1) << 14;
// 8 MB at most: arguments repeat mostly from earlier rows, and full buckets still serve the
// repeats of what they hold.
constexpr size_t kMaxBuckets = size_t(1) << 17;
// How many entries ahead a bucket is asked for.
constexpr int kAhead = 16;
// After this many lookups the memo keeps itself only with a repeat in every 16 of them.
constexpr size_t kTrialLookups = size_t(1) << 14;

struct Bits {
  uint64_t low;
  uint16_t high;
};

// The 80 bits of the x87 format; the rest of a long double's storage is padding.
Bits BitsOf(Real x) {
  Bits b;
  std::memcpy(&b.low, &x, 8);
  std::memcpy(&b.high, reinterpret_cast<const char*>(&x) + 8, 2);
  return b;
}

Real RealOf(uint64_t low, uint16_t high) {
  Real x = 0;
  std::memcpy(&x, &low, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &high, 2);
  return x;
}

// Arguments that differ only in their top bits, such as whole numbers, spread as well.
size_t Hash(Bits b) {
  uint64_t z = b.low ^ (uint64_t(b.high) << 47) ^ b.high;
  z ^= z >> 33;
  z *= 0xff51afd7ed558ccdULL;
  z ^= z >> 33;
  z *= 0xc4ceb9fe1a85ec53ULL;
  z ^= z >> 33;
  return static_cast<size_t>(z);
}

}  // namespace

ArgumentMemo::ArgumentMemo(size_t calls) {
  if (calls < kMinCalls) {
    decided_ = true;
    return;
  }
  size_t count = 1;
  while (2 * count < calls && count < kMaxBuckets) count *= 2;
  block_ = ZeroedBlock(count * sizeof(Bucket));
  buckets_ = static_cast<Bucket*>(block_.data());
  mask_ = count - 1;
}

void ArgumentMemo::Decide() {
  decided_ = true;
  if (hits_ * 16 >= lookups_) return;
  block_ = ZeroedBlock();
  buckets_ = nullptr;
}

int ArgumentMemo::Apply(RealKernel kernel, FmlaFunction f, RealArg left, RealArg x, Real* out,
                        int n) {
  if (!buckets_) return kernel(f, left, x, out, n);
  Bits bits[kMaxRun];
  size_t at[kMaxRun];
  for (int k = 0; k < n; ++k) {
    bits[k] = BitsOf(x[k]);
    at[k] = Hash(bits[k]) & mask_;
  }
  // Buckets are asked for a few entries ahead, so that memory waits overlap the work.
  for (int k = 0; k < n && k < kAhead; ++k) __builtin_prefetch(&buckets_[at[k]], 1);
  for (int k = 0; k < n; ++k) {
    if (k + kAhead < n) __builtin_prefetch(&buckets_[at[k + kAhead]], 1);
    const Bits b = bits[k];
    Bucket& u = buckets_[at[k]];
    int j = 0;
    while (j < int(u.used) && (u.argLow[j] != b.low || u.argHigh[j] != b.high)) ++j;
    if (j < int(u.used)) {
      out[k] = RealOf(u.valueLow[j], u.valueHigh[j]);
      ++hits_;
      continue;
    }
    Real arg = x[k];
    if (kernel(f, left, {&arg, 0}, &out[k], 1) == 0) return k;
    if (j < 3) {
      Bits v = BitsOf(out[k]);
      u.argLow[j] = b.low;
      u.argHigh[j] = b.high;
      u.valueLow[j] = v.low;
      u.valueHigh[j] = v.high;
      u.used = uint32_t(j + 1);
    }
  }
  lookups_ += size_t(n);
  if (!decided_ && lookups_ >= kTrialLookups) Decide();
  return n;
}

}  // namespace tabulo
