#pragma once
#include <cstddef>
#include <cstdint>

#include "core/formula/real_kernels.h"
#include "core/formula/zeroed_block.h"

namespace tabulo {

// The results of one costly function of one argument during one fill, by the exact bits of
// the argument. Formula matrices often take the same argument many times (functions of i - j,
// i + j, i / j), and a kernel is a pure function of its arguments, so a remembered result is
// the one the kernel would compute again. A memo that finds too few repeats early in the fill
// lets the kernel compute everything from then on.
//
// An argument has one bucket of three slots, kept by the first three arguments that come to
// it: the arguments of the first rows, which later rows repeat most (a function of i / j
// repeats row r in rows 2r, 3r, ...). A lookup therefore costs one memory access, which is
// asked for ahead of time.
class ArgumentMemo {
 public:
  static constexpr int kMaxRun = 128;

  // Room for a fill that calls the function `calls` times; none when that is too few to pay.
  // May throw std::bad_alloc.
  explicit ArgumentMemo(size_t calls);

  // The kernel's result for the run x[0] ... x[n - 1], n <= kMaxRun, with left the absent
  // child's argument (the same for every k); out may be the storage of x.
  int Apply(RealKernel kernel, FmlaFunction f, RealArg left, RealArg x, Real* out, int n);

 private:
  // Three remembered results in one cache line, so that a probe costs one memory access.
  struct Bucket {
    uint64_t argLow[3];  // the arguments' significands
    uint64_t valueLow[3];
    uint16_t argHigh[3];  // their signs and exponents
    uint16_t valueHigh[3];
    uint32_t used;  // the slots taken, from the first
  };
  static_assert(sizeof(Bucket) == 64);
  void Decide();

  ZeroedBlock block_;  // the buckets; all zero is empty
  Bucket* buckets_ = nullptr;
  size_t mask_ = 0;
  size_t lookups_ = 0;
  size_t hits_ = 0;
  bool decided_ = false;
};

}  // namespace tabulo
