#include "core/analysis/rank_exact.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "core/matrix/exact/exact_entry_residues.h"
#include "core/matrix/exact/exact_residues.h"

namespace tabulo {
namespace {

using exact_detail::Modulus;
using exact_detail::Reduced;
using exact_detail::u32;
using exact_detail::u64;

// log2 of the product of the `most` largest of the lengths (in log2) that are at least 1.
double LargestProductBits(std::vector<double> lengths, int32_t most) {
  std::sort(lengths.begin(), lengths.end(), std::greater<double>());
  double bits = 0;
  for (size_t k = 0; k < lengths.size() && k < size_t(most) && lengths[k] > 0; ++k)
    bits += lengths[k];
  return bits;
}

// log2 of a bound on every non-zero minor of at most `most` rows and columns: the product of its
// rows' lengths, or of its columns', each at most the product of the `most` largest ones
// (Hadamard). Whole rows and columns of integers are at least 1 long unless zero.
double MinorBoundBits(const TBigInt* entries, int32_t rows, int32_t cols, int32_t most) {
  std::vector<double> rowBits(static_cast<size_t>(rows)), colBits(static_cast<size_t>(cols));
  for (int32_t i = 0; i < rows; ++i)
    rowBits[size_t(i)] = exact_detail::Log2Length(entries + size_t(i) * cols, cols, 1);
  for (int32_t j = 0; j < cols; ++j)
    colBits[size_t(j)] = exact_detail::Log2Length(entries + j, rows, size_t(cols));
  return std::min(LargestProductBits(std::move(rowBits), most),
                  LargestProductBits(std::move(colBits), most));
}

// The rank of the rows x cols residues a modulo p, by elimination in place; false when the
// poller stopped it.
bool RankModP(u32* a, int32_t rows, int32_t cols, u32 p, Poller* poller, int32_t& rank) {
  const Modulus mod(p);
  auto at = [&](int32_t i, int32_t j) -> u32& { return a[size_t(i) * cols + j]; };
  int32_t r = 0;
  for (int32_t c = 0; c < cols && r < rows; ++c) {
    int32_t pivot = r;
    while (pivot < rows && at(pivot, c) == 0) ++pivot;
    if (pivot == rows) continue;
    if (pivot != r) {
      for (int32_t j = c; j < cols; ++j) std::swap(at(pivot, j), at(r, j));
    }
    const u64 inverse = exact_detail::InvMod(at(r, c), p);
    for (int32_t i = r + 1; i < rows; ++i) {
      if (at(i, c) == 0) continue;
      const u64 f = mod.Reduce(u64(at(i, c)) * inverse);
      for (int32_t j = c; j < cols; ++j) {
        const u32 sub = u32(mod.Reduce(f * at(r, j)));
        at(i, j) = Reduced(at(i, j) + p - sub, p);
      }
    }
    ++r;
    if (PollStop(poller, int64_t(rows - r + 1) * (cols - c))) return false;
  }
  rank = r;
  return true;
}

}  // namespace

Status IntegerRank(const TBigInt* entries, int32_t rows, int32_t cols, Poller* poller,
                   int32_t& rank) {
  try {
    const int32_t most = std::min(rows, cols);
    if (most <= 0) {
      rank = 0;
      return kOk;
    }
    const size_t count = size_t(rows) * cols;
    // A margin for the bound's own rounding, and one bit so that the product passes it.
    const double need = MinorBoundBits(entries, rows, cols, most) * (1 + 1e-9) + 2;
    const size_t primes =
        std::max<size_t>(1, size_t(std::ceil(need / exact_detail::kBitsPerPrime)));
    const exact_detail::EntryResidues residues(std::vector<TBigInt>(entries, entries + count));
    std::vector<u32> image(count);
    int32_t best = 0;
    for (size_t i = 0; i < primes && best < most; ++i) {
      const u32 p = exact_detail::PrimeAt(i);
      residues.Read(p, image.data());
      int32_t r = 0;
      if (!RankModP(image.data(), rows, cols, p, poller, r)) return kStopped;
      best = std::max(best, r);
      ReportProgress(poller, int64_t(i + 1), int64_t(primes));
    }
    rank = best;
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace tabulo
