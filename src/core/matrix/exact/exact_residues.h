#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/matrix/exact/exact_internal.h"
#include "core/numbers/vector_clones.h"

// Arithmetic modulo word-sized primes, shared by the modular inverse, solver and power.
namespace tabulo::exact_detail {

using u32 = uint32_t;
using u64 = uint64_t;

// Every prime lies in (2^30, 2^31), so each one adds at least 30 bits to the modulus.
constexpr double kBitsPerPrime = 30;

// Reduction modulo a prime below 2^31 by Barrett's method: one wide multiplication in place of a
// division, for every value below 2^64.
class Modulus {
 public:
  explicit Modulus(u64 p) : p_(p), m_(u64(((unsigned __int128)(1) << 64) / p)) {}
  u64 p() const { return p_; }
  u64 Reduce(u64 x) const {
    u64 q = u64(((unsigned __int128)(x)*m_) >> 64);
    u64 r = x - q * p_;
    return r >= p_ ? r - p_ : r;
  }

 private:
  u64 p_, m_;
};

// a^-1 modulo the prime p, for a not divisible by p.
u64 InvMod(u64 a, u64 p);

// The i-th prime below 2^31, counting down; found once and kept.
u32 PrimeAt(size_t i);

// x modulo p, in [0, p).
u32 Residue(const TBigInt& x, u32 p);

// log2 of abs(x) to a few digits, or -1 for zero.
double Log2Magnitude(const TBigInt& x);

// log2 of the sum of 2^l[i] over the values l[i] >= 0 of the n values (zeros are -1), or -1 when
// all are.
double Log2Sum(const double* l, size_t n);

// log2 of the Euclidean length of the n integers first[0], first[stride], ..., or -1 when all
// are zero: a row (stride 1) or a column (stride = the row's length) of a matrix.
double Log2Length(const TBigInt* first, int32_t n, size_t stride);

// x modulo p for x below 2p: x - p wraps around above x when x < p.
inline u32 Reduced(u32 x, u32 p) {
  return std::min(x, x - p);
}

// a * w modulo p for a fixed w < p and any a < 2^32, by Shoup's method: with w' = w 2^32 / p
// precomputed the quotient takes one multiplication, and everything stays within 64 bits (and
// within reach of the compiler's vector instructions). Lazy() leaves the result in [0, 2p).
struct ShoupFactor {
  ShoupFactor(u64 factor, u64 p) : w(u32(factor)), wp(u32((factor << 32) / p)) {}
  // The true difference lies in [0, 2p), below 2^32, so it is computed modulo 2^32; with 32-bit
  // operands only, the compiler can use vector instructions.
  u32 Lazy(u32 a, u32 p) const {
    const u32 q = u32((u64(a) * wp) >> 32);
    return a * w - q * p;
  }
  u32 Mul(u32 a, u32 p) const { return Reduced(Lazy(a, p), p); }
  u32 w, wp;
};

// out[e] = f * in[e] modulo p for count entries below p.
void MulAll(u32* out, const u32* in, size_t count, const ShoupFactor& f, u32 p);

}  // namespace tabulo::exact_detail
