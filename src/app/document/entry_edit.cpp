// Reading the text typed into an entry of a matrix document.
#include <new>
#include <string_view>
#include <utility>

#include "app/document/matrix_document.h"
#include "core/matrix/entry_text.h"
#include "core/numbers/fraction.h"

namespace tabulo {
namespace {

// A rescaled matrix may hold at most this many cells (128 MB of them): an entry with a long
// denominator typed into a large matrix would otherwise grow every numerator until the system
// ran out of memory.
constexpr int64_t kMaxScaledCells = int64_t(1) << 26;

// Every numerator of m times factor into out (the denominator's place left for the caller),
// refused with kNoMemory when the result would pass kMaxScaledCells.
Status ScaledNumerators(const TMatData& m, const TBigInt& factor, std::vector<TBigInt>& out) {
  int64_t cells = 0;
  for (int64_t i = 0; i < m.count(); ++i) cells += m.integers[size_t(i)].cells() + factor.cells();
  if (cells > kMaxScaledCells) return kNoMemory;
  out.assign(size_t(m.count()) + 1, TBigInt());
  for (int64_t i = 0; i < m.count(); ++i) {
    Status s = BigMul(nullptr, out[size_t(i)], m.integers[size_t(i)], factor);
    if (s != kOk) return s;
  }
  return kOk;
}

}  // namespace

Status MatrixDocument::EditEntry(int32_t row, int32_t column, const std::string& text) {
  Status s;
  try {
    s = kind() == mkInteger ? EditInteger(row, column, text) : EditScalar(row, column, text);
  } catch (const std::bad_alloc&) {
    s = kNoMemory;  // the matrix is replaced only once everything is in place
  }
  if (s == kOk) {
    changed = true;
  } else {
    StopChain();
  }
  return s;
}

// Integer entries are calculations of one number over fractions, read exactly: the value of the
// entry, or of the denominator.
Status MatrixDocument::EditInteger(int32_t row, int32_t column, const std::string& text) {
  TBigInt p, q;
  Status s = EvalExactEntryText(text, p, q);
  if (s == kNoMemory || s == kOutOfRange) return s;
  if (s != kOk) return kCannotCompute;  // the text is no number
  return row == matrix_.rows ? SetDenominatorValue(p, q) : SetEntryValue(row, column, p, q);
}

std::string MatrixDocument::EditText(int64_t index) const {
  if (kind() != mkInteger) return EntryText(index);
  try {
    TBigInt n = matrix_.integers[size_t(index)], d = matrix_.denom();
    if (index == matrix_.count()) return BigToString(n);
    if (ReduceFraction(nullptr, n, d) != kOk) return EntryText(index);
    return BigIsUnit(d) ? BigToString(n) : BigToString(n) + "/" + BigToString(d);
  } catch (const std::bad_alloc&) {
    return EntryText(index);  // the grid's text is the best the box can offer then
  }
}

// A negative denominator is stored positive with every numerator negated, so the fractions keep
// their values. That touches every entry, so the undo record keeps the whole matrix.
Status MatrixDocument::SetDenominator(TBigInt value) {
  if (BigIsZero(value)) return kDivisionByZero;
  bool flip = value.negative();
  if (!PushUndo(flip ? kUndoMatrix : kUndoEntry, matrix_.rows, flip ? matrix_.cols : 0))
    return kNoMemory;
  if (flip) {
    value.set_negative(false);
    for (int64_t i = 0; i < matrix_.count(); ++i) {
      TBigInt& n = matrix_.integers[size_t(i)];
      if (!BigIsZero(n)) n.set_negative(!n.negative());
    }
  }
  matrix_.denom() = std::move(value);
  return kOk;
}

// Entry (row, column) becomes p/q (q > 0, lowest terms). The common denominator D becomes
// L = lcm(D, q): the entry's numerator is p * L/q and every other numerator is scaled by L/D,
// so the other fractions keep their values. When q divides D (a whole number always does) only
// the entry changes.
Status MatrixDocument::SetEntryValue(int32_t row, int32_t column, const TBigInt& p,
                                     const TBigInt& q) {
  TBigInt lcm, factor, entry, rest;
  Status s = BigLcm(nullptr, matrix_.denom(), q, lcm);
  if (s == kOk) s = BigDivMod(nullptr, lcm, q, factor, rest);
  if (s == kOk) s = BigMul(nullptr, entry, p, factor);
  if (s == kOk) s = BigDivMod(nullptr, lcm, matrix_.denom(), factor, rest);
  if (s != kOk) return s;
  if (BigIsUnit(factor)) {
    if (!PushUndo(kUndoEntry, row, column)) return kNoMemory;
    matrix_.num(row, column) = std::move(entry);
    return kOk;
  }
  std::vector<TBigInt> next;
  s = ScaledNumerators(matrix_, factor, next);
  if (s != kOk) return s;
  next[size_t(row) * matrix_.cols + column] = std::move(entry);
  next.back() = std::move(lcm);
  if (!PushUndo(kUndoMatrix, matrix_.rows, matrix_.cols)) return kNoMemory;
  matrix_.integers = std::move(next);
  return kOk;
}

// The denominator becomes the value p/q (lowest terms, q > 0): each fraction N/D turns into
// N/(p/q) = N q / p, so the numerators are scaled by q and p is the new denominator, stored
// positive.
Status MatrixDocument::SetDenominatorValue(const TBigInt& p, const TBigInt& q) {
  if (BigIsUnit(q)) return SetDenominator(p);
  if (BigIsZero(p)) return kDivisionByZero;
  TBigInt factor = q;
  factor.set_negative(p.negative());
  std::vector<TBigInt> next;
  Status s = ScaledNumerators(matrix_, factor, next);
  if (s != kOk) return s;
  next.back() = p;
  next.back().set_negative(false);
  if (!PushUndo(kUndoMatrix, matrix_.rows, matrix_.cols)) return kNoMemory;
  matrix_.integers = std::move(next);
  return kOk;
}

// Real and complex entries are calculations of one number. The undo record is pushed whatever
// the outcome, so that every attempt can be taken back in order.
Status MatrixDocument::EditScalar(int32_t row, int32_t column, const std::string& text) {
  TCplx value;
  Status s = EvalEntryText(zValue, text, value);
  if (!PushUndo(kUndoEntry, row, column)) return kNoMemory;
  if (s != kOk) return s;
  matrix_.at(row, column) = value;
  return kOk;
}

}  // namespace tabulo
