#include "core/formula/formula_fill.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "core/formula/real_plan.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr int64_t kMaxEntries = 1000000;
// Poller units per entry: about the nodes of a typical formula, so that the clock is read
// every few milliseconds whatever the formula.
constexpr int64_t kEntryWork = 16;

// The last entry evaluated, counted from 1; row 0 before the first.
struct Progress {
  int row = 0;
  int col = 0;
};

// True when every row gets the same values: the tree reads no I (in complex mode I is the
// imaginary unit, an operand by now), and evaluating it changes nothing but the values of its
// nodes, so no entry depends on those before it (no SUM, PROD or ITER writes a variable, no
// RAND draws a number).
bool RowsRepeat(const FmlaNode* root) {
  std::vector<const FmlaNode*> pending{root};
  while (!pending.empty()) {
    const FmlaNode* n = pending.back();
    pending.pop_back();
    if (!n) continue;
    FmlaCode c = n->code;
    if (c == 'I' || c == kwSum || c == kwProd || c == kwIter || c == opSumBody || c == kwRand)
      return false;
    pending.insert(pending.end(), {n->left, n->third, n->right});
  }
  return true;
}

// Row-major evaluation through the engine, appending to out.entries; false when the poller
// stopped it. With rowsRepeat the first row is copied to the others.
bool Evaluate(FormulaEngine& engine, FmlaNode* root, bool rowsRepeat, Poller* poller,
              FormulaFill& out) {
  const int rows = rowsRepeat ? 1 : out.rows;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= out.cols; ++c) {
      if (PollStop(poller, kEntryWork)) return false;
      engine.Variable('I') = {Real(r), 0};
      engine.Variable('J') = {Real(c), 0};
      if (!engine.EvaluateNode(root, poller)) return !engine.Stopped();
      out.entries.push_back(root->value);
      ReportProgress(poller, int64_t(out.entries.size()), int64_t(out.rows) * out.cols);
    }
  }
  for (int r = rows + 1; r <= out.rows; ++r) {
    if (PollStop(poller, out.cols)) return false;
    // The storage is reserved: appending keeps the iterators into the first row valid.
    std::copy_n(out.entries.begin(), out.cols, std::back_inserter(out.entries));
    ReportProgress(poller, int64_t(out.entries.size()), int64_t(out.rows) * out.cols);
    engine.Variable('I') = {Real(r), 0};
  }
  return true;
}

// The same on plain reals, a run of a row at a time; the poller is asked before each run, for
// the run's work. I and J end at the last entry evaluated, as the engine leaves them.
bool EvaluateReal(FormulaEngine& engine, RealFillPlan& plan, Poller* poller, FormulaFill& out) {
  Progress at;
  bool stopped = false, failed = false;
  for (int r = 1; r <= out.rows && !stopped && !failed; ++r) {
    for (int first = 0; first < out.cols && !failed; first += RealFillPlan::kRun) {
      int n = std::min(RealFillPlan::kRun, out.cols - first);
      stopped = PollStop(poller, kEntryWork * n);
      if (stopped) break;
      int done = plan.Run(r, first, n);
      const TCplx* entries = plan.Entries(done);
      out.entries.insert(out.entries.end(), entries, entries + done);  // within the reserve
      ReportProgress(poller, int64_t(out.entries.size()), int64_t(out.rows) * out.cols);
      at = {r, first + std::min(done + 1, n)};
      failed = done < n;  // the first failure ends the fill
    }
  }
  if (at.row > 0) {
    engine.Variable('I') = {Real(at.row), 0};
    engine.Variable('J') = {Real(at.col), 0};
  }
  return !stopped;
}

// The entries of an earlier fill lend their storage when it is about the size needed.
std::vector<TCplx> TakeStorage(std::vector<TCplx>& earlier, size_t size) {
  std::vector<TCplx> v;
  if (earlier.capacity() >= size && earlier.capacity() / 2 <= size) v.swap(earlier);
  v.clear();
  v.reserve(size);
  return v;
}

}  // namespace

Status FillFormula(FormulaEngine& engine, std::string_view rowsText, std::string_view colsText,
                   std::string_view formula, Poller* poller, FormulaFill& out) {
  std::vector<TCplx> earlier = std::move(out.entries);
  out = FormulaFill{};
  int32_t rows = ParseInt(rowsText), cols = ParseInt(colsText);
  if (rows < 1 || cols < 1 || int64_t(rows) * int64_t(cols) > kMaxEntries) return kOutOfRange;
  FormulaFill fill;
  fill.rows = rows;
  fill.cols = cols;
  const size_t size = size_t(rows) * size_t(cols);
  RealFillPlan plan;
  bool real = false, rowsRepeat = false;
  try {
    fill.entries = TakeStorage(earlier, size);
    earlier = {};
    if (Status st = engine.ParseFormula(formula, poller)) return st;
    real = plan.Build(engine.Root(), engine, rows, cols);
    rowsRepeat = !real && RowsRepeat(engine.Root());
  } catch (const std::bad_alloc&) {
    engine.FreeFormulaTree(engine.Root());
    return kNoMemory;
  }
  FmlaNode* root = engine.Root();
  bool finished = real ? EvaluateReal(engine, plan, poller, fill)
                       : Evaluate(engine, root, rowsRepeat, poller, fill);
  engine.FreeFormulaTree(root);
  if (!finished) return kStopped;
  // A failure ends the fill early; the entries after it are settled as zeros.
  ReportProgress(poller, int64_t(size), int64_t(size));
  fill.entries.resize(size);  // what follows a failure stays 0; the storage is reserved
  out = std::move(fill);
  return kOk;
}

}  // namespace tabulo
