/*
 * Turns the echelon stepper's callbacks into a list of worked steps and reads the determinant off
 * the pivots divided by. The watcher keeps its own copy of the matrix as of the last logged step,
 * since the work array already holds a whole batch of row additions when Eliminated is called.
 * Scaling has to be followed by Scaled, which gives the matrix to the step that Scaling appended.
 * Finish hands the pivot columns and the running product to FinishEchelonLog, which classifies the
 * result from them.
 */
#include "core/analysis/step_log.h"

#include <utility>

#include "core/analysis/rational_matrix.h"

namespace tabulo {
namespace {

TMatData Snapshot(const TMatData& shape, const TCplx* work) {
  TMatData m;
  m.kind = shape.kind, m.rows = shape.rows, m.cols = shape.cols;
  m.entries.assign(work, work + shape.count());
  return m;
}

WorkedStep Step(StepKind kind, int32_t first, int32_t second, int32_t row, int32_t col) {
  WorkedStep s;
  s.kind = kind, s.first = first, s.second = second, s.row = row, s.col = col;
  return s;
}

}  // namespace

bool StepChangesMatrix(const WorkedStep& s) {
  if (s.kind != StepKind::kScale && s.kind != StepKind::kAdd) return true;
  const TMatData& n = s.numbers;
  if (n.kind == mkInteger) {
    const TBigInt& f = n.integers[0];
    // The factor is a numerator over the matrix's denominator, so it is 1 only when positive and
    // equal to it in size: 6 over 6 changes nothing, -6 over 6 does.
    return s.kind == StepKind::kAdd ? !BigIsZero(f)
                                    : (f.negative() || BigCompareMag(f, n.denom()) != 0);
  }
  const TCplx f = n.entries[0];
  return s.kind == StepKind::kAdd ? !(f.re == 0 && f.im == 0) : !(f.re == 1 && f.im == 0);
}

TMatData DeterminantFactor(const StepLog& log) {
  const bool exact = log.start.kind == mkInteger;
  Rational exactProduct = 1;
  TCplx product = CplxOne;
  bool changed = false;
  for (const WorkedStep& s : log.steps) {
    if (s.kind == StepKind::kSwap) {
      exactProduct = -exactProduct, product = {-product.re, -product.im};
    } else if (s.kind == StepKind::kScale) {
      if (exact) {
        exactProduct *= Rational(s.numbers.integers[0], s.numbers.denom());
      } else {
        product = CplxMul(product, s.numbers.entries[0]);
      }
    } else {
      // Adding a multiple of one line to another keeps the determinant, so such a step does not
      // count as a change either.
      continue;
    }
    changed = true;
  }
  TMatData out;
  // The flag, not the product, decides: two swaps multiply to 1 and still give a 1 x 1 matrix.
  if (!changed) return out;
  if (exact) {
    RatMatrix one(1, 1);
    one.at(0, 0) = exactProduct;
    return RatToInteger(one);
  }
  out.kind = log.start.kind, out.rows = 1, out.cols = 1;
  out.entries = {product};
  return out;
}

TMatData NumberPair(MatKind kind, TCplx a, TCplx b) {
  TMatData m;
  m.kind = kind, m.rows = 1, m.cols = 2;
  m.entries = {a, b};
  return m;
}

EchelonLogWatcher::EchelonLogWatcher(StepLog& log, const TMatData& start)
    : log_(log), current_(start) {
  log_.start = start;
}

void EchelonLogWatcher::Push(WorkedStep step) {
  if (log_.KeepMatrix(current_.count())) step.after = current_;
  log_.steps.push_back(std::move(step));
}

void EchelonLogWatcher::Swapped(int32_t from, int32_t to, int32_t col, const TCplx* work) {
  // The snapshot comes first because the pivot noted below is read at its new place, row `to`.
  current_ = Snapshot(current_, work);
  pivotProduct_ = {-pivotProduct_.re, -pivotProduct_.im};
  WorkedStep s = Step(StepKind::kSwap, from, to, to, col);
  s.numbers = NumberPair(current_.kind, CplxZero, current_.at(to, col));
  Push(std::move(s));
}

void EchelonLogWatcher::Scaling(int32_t row, int32_t col, const TCplx* work) {
  const TCplx pivot = work[size_t(row) * current_.cols + col];
  pivotProduct_ = CplxMul(pivotProduct_, pivot);
  pivotColumns_.push_back(col);
  TCplx factor = CplxZero;
  CplxDiv(CplxOne, pivot, factor);
  WorkedStep s = Step(StepKind::kScale, row, row, row, col);
  s.numbers = NumberPair(current_.kind, factor, pivot);
  // Appended without a matrix, as the row is not divided yet; going through Push would store the
  // state before the scaling.
  log_.steps.push_back(std::move(s));
}

void EchelonLogWatcher::Scaled(int32_t, int32_t, const TCplx* work) {
  current_ = Snapshot(current_, work);
  if (log_.KeepMatrix(current_.count())) log_.steps.back().after = current_;
}

void EchelonLogWatcher::Eliminated(int32_t col, int32_t pivotRow, int32_t treated,
                                   const TCplx* work) {
  const int32_t cols = current_.cols;
  // `treated` counts rows from the top without the pivot row: with pivot row 1 and two treated
  // rows, rows 0 and 2 are logged.
  for (int32_t i = 0, done = 0; i < current_.rows && done < treated; ++i) {
    if (i == pivotRow) continue;
    ++done;
    // Read before row i is copied from work, where this entry is already cancelled. The pivot is 1
    // by now, so an entry 3 needs the factor -3.
    const TCplx entry = current_.at(i, col);
    WorkedStep s = Step(StepKind::kAdd, pivotRow, i, i, col);
    s.numbers = NumberPair(current_.kind, {-entry.re, -entry.im}, entry);
    // Only row i is brought up to date, so each logged matrix differs from the one before by a
    // single addition.
    for (int32_t j = 0; j < cols; ++j) current_.at(i, j) = work[size_t(i) * cols + j];
    Push(std::move(s));
  }
}

void EchelonLogWatcher::Finish(bool finished) {
  if (!finished) return;
  TMatData product;
  product.kind = current_.kind, product.rows = 1, product.cols = 1;
  product.entries = {pivotProduct_};
  FinishEchelonLog(log_, pivotColumns_, std::move(product));
}

void FinishEchelonLog(StepLog& log, const std::vector<int32_t>& pivotColumns, TMatData product) {
  const int32_t rows = log.start.rows;
  const int32_t left = log.bar >= 0 ? log.bar : log.start.cols;
  bool identity = int32_t(pivotColumns.size()) == rows && left == rows;
  for (size_t i = 0; identity && i < pivotColumns.size(); ++i)
    identity = pivotColumns[i] == int32_t(i);
  if (log.bar < 0) {
    log.end = StepEnd::kReduced;
  } else if (!identity) {
    log.end = StepEnd::kSingular;
  } else {
    log.end = log.rightLetter ? StepEnd::kSolution : StepEnd::kInverse;
  }
  if (left != rows) return;
  // Below full rank the product of the pivots found is not the determinant, so it is replaced; if
  // that fails, log.determinant stays as it was.
  if (!identity && MakeMatrix(product, product.kind, 1, 1) != kOk) return;
  log.determinant = std::move(product);
}

}  // namespace tabulo
