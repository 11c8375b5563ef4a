// New integer matrices: zeros, random integers, a diagonal value, probability rows or columns.
#include <new>
#include <vector>

#include "core/analysis/generators.h"
#include "core/matrix/exact/exact.h"
#include "core/numbers/random.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr size_t kFieldLength = 29;

bool SizeOutOfRange(int32_t r, int32_t c) {
  return r < 1 || c < 1 || int64_t(r) * c > kMaxEntries;
}

// A random composition of total into parts non-negative parts, each composition equally likely
// (stars and bars): parts - 1 bars are placed among total + parts - 1 slots, and the runs of
// stars between them are the parts. marks is scratch space, reused between calls.
void RandomComposition(int32_t total, int32_t parts, std::vector<char>& marks,
                       std::vector<int32_t>& out) {
  const int32_t slots = total + parts - 1;
  marks.assign(size_t(slots), 0);
  // Fewer than one slot in sixteen is a bar, so drawing until a free slot is met is cheap.
  for (int32_t placed = 0; placed < parts - 1;) {
    int32_t at = NextRandom() % slots;
    if (!marks[at]) marks[at] = 1, ++placed;
  }
  out.assign(size_t(parts), 0);
  int32_t part = 0;
  for (int32_t i = 0; i < slots; ++i) {
    if (marks[i]) {
      ++part;
    } else {
      ++out[part];
    }
  }
}

// Probability rows (or columns): every line a random composition of the denominator D.
void FillProbability(TMatData& m, bool columns) {
  const int32_t lines = columns ? m.cols : m.rows, length = columns ? m.rows : m.cols;
  const int32_t total = (15 + NextRandom() % 12) * length;
  std::vector<char> marks;
  std::vector<int32_t> parts;
  for (int32_t l = 0; l < lines; ++l) {
    RandomComposition(total, length, marks, parts);
    for (int32_t t = 0; t < length; ++t) {
      BigFromInt(columns ? m.num(t, l) : m.num(l, t), parts[size_t(t)]);
    }
  }
  BigFromInt(m.denom(), total);
}

void FillRandom(TMatData& m, int32_t low, int32_t high) {
  // 64-bit, so that the widest bounds neither overflow the range nor the sum.
  const int64_t range = int64_t(high) - low + 1;
  for (int64_t i = 0; i < m.count(); ++i) {
    BigFromInt(m.integers[size_t(i)], int32_t(low + NextRandom() % range));
  }
}

}  // namespace

GeneratorResult CreateIntegerMatrix(const NewMatrixRequest& q) {
  GeneratorResult out;
  int32_t r = ParseInt(q.rows.substr(0, kFieldLength));
  int32_t c = ParseInt(q.cols.substr(0, kFieldLength));
  int32_t low = ParseInt(q.low.substr(0, kFieldLength));
  int32_t high = ParseInt(q.high.substr(0, kFieldLength));
  Status s = kOk;
  try {
    TBigInt v;
    if (q.choice == kNewDiagonal && BigFromText(q.diagonal.substr(0, kFieldLength), v) != kOk) {
      s = kIntegerExpected;
    }
    if (q.choice == kNewRandom && high < low) s = kInconsistent;
    if (SizeOutOfRange(r, c)) s = kOutOfRange;
    if (q.choice == kNewDiagonal) {
      c = r;
      if (s == kOk && SizeOutOfRange(r, c)) s = kOutOfRange;
    }
    if (s != kOk) return GeneratorResult{s, {}, {}};
    if (q.choice == kNewDiagonal) {
      out.status = ExactIdentity(out.matrix, v, r);
    } else {
      out.status = MakeMatrix(out.matrix, mkInteger, r, c);
    }
    if (out.status != kOk) return GeneratorResult{out.status, {}, {}};
    if (q.choice == kNewRandom) FillRandom(out.matrix, low, high);
    if (q.choice == kNewProbabilityRows || q.choice == kNewProbabilityColumns) {
      FillProbability(out.matrix, q.choice == kNewProbabilityColumns);
    }
    out.notes = NewMatrixNotes(q);
  } catch (const std::bad_alloc&) {
    out = GeneratorResult{kNoMemory, {}, {}};
  }
  return out;
}

}  // namespace tabulo
