/*
 * Reduces a fixed list of big integers modulo many primes without going back to the integers. The
 * constructor packs pairs of cells into limbs and picks one of two layouts; Read then runs
 * Horner's scheme from the top limb down over whichever was chosen. Limbs hold magnitudes, so
 * signs are applied last.
 */
#include "core/matrix/exact/exact_entry_residues.h"

#include <algorithm>

namespace tabulo::exact_detail {

namespace {

constexpr u64 kLimb = u64(TBigInt::kBase) * TBigInt::kBase;

// r = r * 10^8 + column modulo p, for r below p and limbs below 10^8 < p.
TABULO_VECTOR_CLONES void HornerStep(u32* __restrict r, const u32* __restrict column, size_t count,
                                     const ShoupFactor& base, u32 p) {
  // Both summands are below p, so the sum is below 2p and one Reduced brings it back under p.
  for (size_t e = 0; e < count; ++e) r[e] = Reduced(base.Mul(r[e], p) + column[e], p);
}

// r = -r modulo p where negative is 1 (else 0).
TABULO_VECTOR_CLONES void ApplySigns(u32* __restrict r, const u32* __restrict negative,
                                     size_t count, u32 p) {
  for (size_t e = 0; e < count; ++e) {
    const u32 mask = 0u - negative[e];
    // The mask picks without a branch. For r = 0, p - r is p itself, which Reduced turns back into
    // 0.
    r[e] = (r[e] & ~mask) | (Reduced(p - r[e], p) & mask);
  }
}

}  // namespace

EntryResidues::EntryResidues(const std::vector<TBigInt>& x) : count_(x.size()) {
  size_t total = 0;
  for (const TBigInt& v : x) {
    depth_ = std::max(depth_, size_t(v.cells() + 1) / 2);
    total += size_t(v.cells() + 1) / 2;
    negative_.push_back(IsNegative(v) ? 1 : 0);
  }
  // Padding costs at most as much again as the limbs themselves.
  columns_ = depth_ * count_ <= 2 * total;
  // Lengths 3, 3 and 2 need 9 places against a limit of 16 and go into columns; 10, 1, 1 and 1
  // need 40 against 26 and do not. Zero padding above a short entry keeps its residue at 0 until
  // its own limbs begin.
  if (columns_) limbs_.assign(depth_ * count_, 0);
  for (size_t e = 0; e < count_; ++e) {
    const TBigInt& v = x[e];
    const size_t length = size_t(v.cells() + 1) / 2;
    starts_.push_back(u32(limbs_.size()));
    for (size_t l = 0; l < length; ++l) {
      const int32_t i = int32_t(2 * l);
      // With an odd number of cells the top limb has no high half.
      const u32 high = i + 1 <= v.top() ? u32(v.cell(i + 1)) : 0;
      const u32 limb = high * TBigInt::kBase + u32(v.cell(i));
      if (columns_) {
        limbs_[(depth_ - 1 - l) * count_ + e] = limb;
      } else {
        limbs_.push_back(limb);
      }
    }
  }
  // Closes the last entry's range, since Read takes starts_[e + 1] as its end.
  starts_.push_back(u32(limbs_.size()));
}
void EntryResidues::Read(u32 p, u32* out) const {
  const ShoupFactor base(kLimb, p);
  if (columns_) {
    std::fill(out, out + count_, 0);
    for (size_t c = 0; c < depth_; ++c)
      HornerStep(out, limbs_.data() + c * count_, count_, base, p);
  } else {
    for (size_t e = 0; e < count_; ++e) {
      u32 r = 0;
      // Comparing before the decrement lets the unsigned index stop correctly at 0 and skips an
      // empty range.
      for (u32 i = starts_[e + 1]; i-- > starts_[e];) r = Reduced(base.Mul(r, p) + limbs_[i], p);
      out[e] = r;
    }
  }
  ApplySigns(out, negative_.data(), count_, p);
}

}  // namespace tabulo::exact_detail
