/*
 * Runs the echelon walk on exact fractions and can log what each step did. ExactEchelonStep checks
 * the request, turns the matrix into fractions and calls Reduce, which hands an ExactSteps to
 * WalkEchelon: the walk decides the order and count of steps, ExactSteps does the row arithmetic.
 * ExactSteps also gathers the pivot columns and the signed product of the pivots, which enter the
 * log only when the walk finishes within the budget.
 */
#include "core/analysis/echelon_exact.h"

#include <utility>

#include "core/analysis/echelon_loop.h"
#include "core/analysis/rational_matrix.h"

namespace tabulo {
namespace {

TMatData RationalPair(const Rational& a, const Rational& b) {
  RatMatrix pair(1, 2);
  pair.at(0, 0) = a, pair.at(0, 1) = b;
  return RatToInteger(pair);
}

// Logs each step when a log is given; the determinant is the product of the pivots divided by,
// with -1 per swap.
class ExactSteps {
 public:
  ExactSteps(RatMatrix& w, StepLog* log) : w_(w), log_(log) {}

  void Swap(int32_t p, int32_t r, int32_t c) {
    for (int32_t j = 0; j < w_.cols; ++j) std::swap(w_.at(p, j), w_.at(r, j));
    product_ = -product_;
    Record(StepKind::kSwap, p, r, r, c, 0, w_.at(r, c));
  }

  // Columns left of c are already zero in row r, cleared by earlier pivots or passed over without
  // one, so the division can start at c. With pivot 2 the row (2, 6) becomes (1, 3) and product_
  // doubles.
  void Normalize(int32_t r, int32_t c) {
    const Rational pivot = w_.at(r, c);
    const Rational factor = Rational(1) / pivot;
    product_ *= pivot;
    pivotColumns_.push_back(c);
    for (int32_t j = c; j < w_.cols; ++j) w_.at(r, j) *= factor;
    Record(StepKind::kScale, r, r, r, c, factor, pivot);
  }

  // Rows 0, 1, ... other than r while fewer than budget are treated; returns the count.
  int32_t Eliminate(int32_t c, int32_t r, int32_t budget) {
    int32_t treated = 0;
    for (int32_t i = 0; i < w_.rows && treated < budget; ++i) {
      if (i == r) continue;
      ++treated;
      // Copied because the loop overwrites this cell at j = c, while the later columns and the log
      // still need the old value.
      const Rational entry = w_.at(i, c);
      if (!entry.IsZero())
        for (int32_t j = c; j < w_.cols; ++j) w_.at(i, j) -= entry * w_.at(r, j);
      Record(StepKind::kAdd, r, i, i, c, -entry, entry);
    }
    return treated;
  }

  int32_t FindPivot(int32_t c, int32_t r) const {
    for (int32_t p = r; p < w_.rows; ++p) {
      if (!w_.at(p, c).IsZero()) return p;
    }
    return -1;
  }

  bool Stop(int32_t c) const {
    ReportProgress(RationalScope::poller(), c, w_.cols);
    return false;
  }

  void Finish() {
    if (!log_) return;
    RatMatrix one(1, 1);
    one.at(0, 0) = product_;
    FinishEchelonLog(*log_, pivotColumns_, RatToInteger(one));
  }

 private:
  void Record(StepKind kind, int32_t first, int32_t second, int32_t row, int32_t col,
              const Rational& a, const Rational& b) {
    if (!log_) return;
    WorkedStep s;
    s.kind = kind, s.first = first, s.second = second, s.row = row, s.col = col;
    s.numbers = RationalPair(a, b);
    if (log_->KeepMatrix(int64_t(w_.rows) * w_.cols)) s.after = RatToInteger(w_);
    log_->steps.push_back(std::move(s));
  }

  RatMatrix& w_;
  StepLog* log_;
  // For the rows (0, 2) and (3, 4) the swap gives -1, the pivot 3 then -3 and the pivot 2 then -6,
  // the determinant.
  Rational product_ = 1;
  std::vector<int32_t> pivotColumns_;
};

// The exact walk, with a non-zero entry as the pivot test. The rational arithmetic hears the
// stop itself (see RationalScope); the walk only shows how far it has come.
bool Reduce(RatMatrix& w, int32_t budget, int32_t& pivotRow, int32_t& pivotCol, StepLog* log) {
  ExactSteps steps(w, log);
  bool finished = false;
  // The returned status can be ignored: Stop returns false each time, so the walk ends with kOk,
  // and a stop shows up as the status of RationalGuard instead.
  WalkEchelon(w.rows, w.cols, budget, steps, pivotRow, pivotCol, finished);
  if (finished) steps.Finish();
  return finished;
}

}  // namespace

EchelonResult ExactEchelonStep(const EchelonRequest& q, StepLog* log) {
  EchelonResult out;
  if (!q.matrix || q.matrix->kind != mkInteger) {
    out.status = kMatrixNotFound;
    return out;
  }
  if (q.editing) {
    out.status = kNoText111;
    return out;
  }
  StepLog local;
  if (log) local = std::move(*log);
  const Status s = RationalGuard(q.poller, [&] {
    RatMatrix w = RatFromInteger(*q.matrix);
    local.start = RatToInteger(w);
    local.steps.clear();
    out.finished = Reduce(w, q.budget, out.highlightRow, out.highlightCol, log ? &local : nullptr);
    out.display = RatToInteger(w);
  });
  // After a failure the partly filled out is dropped, so the caller gets the status and no
  // display.
  if (s != kOk) return EchelonResult{s, {}, {}, -1, -1};
  out.title = std::string(1, q.letter) + " --> " + kEchelonNotes;
  if (log) *log = std::move(local);
  return out;
}

}  // namespace tabulo
