#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/matrix/exact/exact_entry_residues.h"
#include "core/matrix/exact/exact_internal.h"

// The inverse of an integer matrix modulo a growing series of word-sized primes, the primes that
// divide its determinant left out. The adjugate, which must wait for the bound on every minor,
// and the output-sensitive inverse, which stops once its result is certain, read the same images.
namespace tabulo::exact_detail {

class InverseImages {
 public:
  // w: the n x n integers, read once.
  InverseImages(const IntRows& w, int32_t n);

  // True once the product of the primes passes twice Hadamard's bound on every minor of w (with
  // a margin): then the adjugate and the determinant are rebuilt exactly.
  bool Complete() const { return double(primes_.size()) * kBitsPerPrime >= need_; }
  // Tells the poller how far the work has come: a unit for each prime the bound asks for and one
  // for what is rebuilt from them, all of them once `finished` (an inverse may need fewer).
  void ReportProgress(Poller* poller, bool finished = false) const {
    const int64_t total = int64_t(std::ceil(need_ / kBitsPerPrime)) + 1;
    tabulo::ReportProgress(poller, finished ? total : std::min<int64_t>(primes_.size(), total - 1),
                           total);
  }

  // Adds the image modulo the next prime that does not divide det w; call while not Complete().
  // singular = true instead, when the primes dividing det w passed the bound (then det w = 0).
  // kOk, kStopped; may throw std::bad_alloc.
  Status Extend(Poller* poller, bool& singular);

  int32_t order() const { return n_; }
  size_t count() const { return size_t(n_) * n_; }
  const std::vector<u32>& primes() const { return primes_; }
  // Image i: count() entries of w^-1 modulo primes()[i] row by row, then det w modulo it.
  const u32* image(size_t i) const { return images_.data() + i * stride(); }
  size_t stride() const { return count() + 1; }
  // log2 of the largest row sum of |w| (from above, but for rounding), -1 when w is zero.
  double rowBits() const { return rowBits_; }

 private:
  int32_t n_;
  EntryResidues residues_;
  double need_ = 0, zeroBits_ = 0, rowBits_ = -1;
  size_t next_ = 0;  // the index of the next prime to try
  int64_t cells_ = 0;
  std::vector<u32> primes_, images_, work_;
  std::vector<int32_t> swapped_;
};

// The adjugate (det w * w^-1) and det w from the images, once Complete(). kOk, kStopped; may
// throw std::bad_alloc.
Status RebuildAdjugate(Poller* poller, const InverseImages& images, IntRows& adj, TBigInt& det);

}  // namespace tabulo::exact_detail
