#include "core/formula/formula_fill.h"

#include <new>

#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr int64_t kMaxEntries = 1000000;
// Poller units per entry: about the nodes of a typical formula, so that the clock is read
// every few milliseconds whatever the formula.
constexpr int64_t kEntryWork = 16;

// Row-major evaluation; false when the poller stopped it.
bool Evaluate(FormulaEngine& engine, FmlaNode* root, Poller* poller, FormulaFill& out) {
  size_t at = 0;
  for (int r = 1; r <= out.rows; ++r) {
    for (int c = 1; c <= out.cols; ++c, ++at) {
      if (PollStop(poller, kEntryWork)) return false;
      engine.Variable('I') = {Real(r), 0};
      engine.Variable('J') = {Real(c), 0};
      if (!engine.EvaluateNode(root, poller)) return !engine.Stopped();
      out.entries[at] = root->value;
    }
  }
  return true;
}

}  // namespace

Status FillFormula(FormulaEngine& engine, std::string_view rowsText, std::string_view colsText,
                   std::string_view formula, Poller* poller, FormulaFill& out) {
  out = FormulaFill{};
  int32_t rows = ParseInt(rowsText), cols = ParseInt(colsText);
  if (rows < 1 || cols < 1 || int64_t(rows) * int64_t(cols) > kMaxEntries) return kOutOfRange;
  FormulaFill fill;
  fill.rows = rows;
  fill.cols = cols;
  try {
    fill.entries.assign(size_t(rows) * size_t(cols), CplxZero);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  if (Status st = engine.ParseFormula(formula, poller)) return st;
  FmlaNode* root = engine.Root();
  bool finished = Evaluate(engine, root, poller, fill);
  engine.FreeFormulaTree(root);
  if (!finished) return kStopped;
  out = std::move(fill);
  return kOk;
}

}  // namespace tabulo
