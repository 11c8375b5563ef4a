// New real and complex matrices: zeros, random entries, a diagonal value, probability rows or
// columns.
#include <new>

#include "core/analysis/generators.h"
#include "core/matrix/entry_text.h"
#include "core/numbers/random.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr size_t kFieldLength = 29;  // what the new-matrix dialog reads of each field

// The product is taken in 64 bits because two valid int32_t sizes can overflow 32: 65536 by 65536
// is 2^32.
bool SizeOutOfRange(int32_t r, int32_t c) {
  return r < 1 || c < 1 || int64_t(r) * c > kMaxEntries;
}

// Every row (or column) divided by its sum, through the reciprocal of the capped quotient.
void NormalizeLines(TMatData& m, bool columns) {
  const int32_t lines = columns ? m.cols : m.rows, length = columns ? m.rows : m.cols;
  for (int32_t l = 0; l < lines; ++l) {
    // Hands back a reference, so the same lambda serves the summing and the writing back,
    // whichever way the lines run.
    auto entry = [&](int32_t t) -> TCplx& { return columns ? m.at(t, l) : m.at(l, t); };
    TCplx sum = CplxZero;
    for (int32_t t = 0; t < length; ++t) sum = CplxAdd(sum, entry(t));
    TCplx reciprocal = CplxZero;
    // The sum is complete before an entry changes: entries 1 and 3 give the sum 4 and the
    // reciprocal 0.25, and become 0.25 and 0.75.
    CplxDiv(CplxOne, sum, reciprocal);
    for (int32_t t = 0; t < length; ++t) entry(t) = CplxMul(entry(t), reciprocal);
  }
}

// Writes just the entries that the choice sets. The rest keep what MakeMatrix put there, which is
// what a zero matrix and the entries off the diagonal rely on.
void Fill(TMatData& m, const NewMatrixRequest& q, Real low, Real high, TCplx v) {
  switch (q.choice) {
    case kNewRandom:
      for (TCplx& z : m.entries) {
        z.re = RandomBetween(low, high);
        if (m.kind == mkComplex) z.im = RandomBetween(low, high);
      }
      break;
    case kNewDiagonal:
      for (int32_t i = 0; i < m.rows; ++i) m.at(i, i) = v;
      break;
    case kNewProbabilityRows:
    case kNewProbabilityColumns:
      // Real parts alone are drawn, for a complex matrix too.
      for (TCplx& z : m.entries) z.re = RandomBetween(0, 1);
      NormalizeLines(m, q.choice == kNewProbabilityColumns);
      break;
    default:
      break;
  }
}

}  // namespace

std::string NewMatrixNotes(const NewMatrixRequest& q) {
  // Indexed by NewMatrixChoice, so the order must follow the enum. A hex escape runs on through
  // every hex digit after it; here the letter r ends it.
  static const char* const kNames[] = {"zeros", "aleat\xf3ria", "diagonal",
                                       "probabilidade em linhas", "probabilidade em colunas"};
  // The choice is a plain int, so it is tested before it indexes the table.
  if (q.choice < kNewZeros || q.choice > kNewProbabilityColumns) return "";
  std::string notes = kNames[q.choice];
  if (q.choice == kNewRandom) {
    notes += " (";
    notes += q.low.substr(0, kFieldLength);
    notes += ",";
    notes += q.high.substr(0, kFieldLength);
    notes += ")";
  }
  return notes;
}

GeneratorResult CreateMatrix(MatKind kind, const NewMatrixRequest& q, const CalcLookup& lookup) {
  if (kind == mkInteger) return CreateIntegerMatrix(q);
  GeneratorResult out;
  int32_t r = ParseInt(q.rows.substr(0, kFieldLength));
  int32_t c = ParseInt(q.cols.substr(0, kFieldLength));
  Real low = ParseReal(q.low.substr(0, kFieldLength));
  Real high = ParseReal(q.high.substr(0, kFieldLength));
  TCplx v = CplxZero;
  Status s = kOk;
  if (q.choice == kNewDiagonal) s = EvalDialogScalar(lookup, q.diagonal.substr(0, kFieldLength), v);
  if (q.choice == kNewRandom && high < low) s = kInconsistent;
  if (SizeOutOfRange(r, c)) s = kOutOfRange;
  if (q.choice == kNewDiagonal) {
    // From here on the columns field no longer counts: 1000 rows with 1 column is 1000 entries in
    // the test above, but 1000000 as a square.
    c = r;
    // The columns field is hidden for a diagonal matrix; the square itself must still fit.
    if (s == kOk && SizeOutOfRange(r, c)) s = kOutOfRange;
  }
  // Leaving before MakeMatrix keeps the matrix empty, as a failed result must be.
  if (s != kOk) {
    out.status = s;
    return out;
  }
  try {
    out.status = MakeMatrix(out.matrix, kind, r, c);
    if (out.status != kOk) return out;
    Fill(out.matrix, q, low, high, v);
    out.notes = NewMatrixNotes(q);
  } catch (const std::bad_alloc&) {
    out = GeneratorResult{kNoMemory, {}, {}};
  }
  return out;
}

}  // namespace tabulo
