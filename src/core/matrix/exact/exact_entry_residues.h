#pragma once
#include <vector>

#include "core/matrix/exact/exact_residues.h"

namespace tabulo::exact_detail {

// The residues of a list of integers modulo one prime after another. The integers are read once
// into base-10^8 limbs; when their lengths are alike the limbs are laid out in columns aligned at
// the top, so that each prime takes one vectorised multiply-add per column.
class EntryResidues {
 public:
  explicit EntryResidues(const std::vector<TBigInt>& x);
  // out[e] = x[e] modulo p, in [0, p), for a prime p above 10^8.
  void Read(u32 p, u32* out) const;

 private:
  size_t count_ = 0, depth_ = 0;  // depth: the most limbs of an entry
  bool columns_ = false;
  // Columns: limbs_[c * count_ + e] is limb depth_ - 1 - c of entry e (0 above its top).
  // Otherwise entry e's limbs are limbs_[starts_[e] ... starts_[e + 1]), least significant first.
  std::vector<u32> limbs_, starts_, negative_;
};

}  // namespace tabulo::exact_detail
