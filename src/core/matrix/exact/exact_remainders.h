#pragma once
#include <vector>

#include "core/matrix/exact/exact_residues.h"

// The Chinese remaindering back from residues to big integers.
namespace tabulo::exact_detail {

// Rebuilds integers from their residues modulo the given primes (Garner), in the symmetric
// range around zero. ToDigits comes first: it also prepares what Rebuild needs, there because the
// work grows with the square of the number of primes and ToDigits asks the poller.
class Remainders {
 public:
  explicit Remainders(std::vector<u32> primes)
      : primes_(std::move(primes)), coef_(primes_.size()), modulus_{1}, half_{0} {}

  // Turns residues[i * stride + e], the values e < count modulo prime i, into their mixed-radix
  // digits in place: value = d0 + p0 (d1 + p1 (d2 + ...)). The entries are independent, so the
  // innermost loop runs across them. False when the poller said stop.
  bool ToDigits(Poller* poller, u32* residues, size_t stride, size_t count);

  // The primes, in the order of the digits.
  const std::vector<u32>& primes() const { return primes_; }

  // out = the value whose mixed-radix digits are digits[i * stride], in the symmetric range.
  void Rebuild(const u32* digits, size_t stride, TBigInt& out);

  // The same value in [0, Q) and Q itself, base-2^64 limbs, least significant first.
  void RebuildBinary(const u32* digits, size_t stride, std::vector<u64>& out) const;
  void ProductBinary(std::vector<u64>& out) const;

 private:
  void Prepare(size_t i);
  // Base-10^8 limbs, least significant first, to cells of out.
  static void ToCells(const std::vector<u32>& limbs, bool negative, TBigInt& out);

  std::vector<u32> primes_, coef_;
  // The product of the prepared primes and its half (rounded down), base-10^8 limbs.
  std::vector<u32> modulus_, half_;
  size_t prepared_ = 0;
  std::vector<u32> scratch_, limbs_;
};

}  // namespace tabulo::exact_detail
