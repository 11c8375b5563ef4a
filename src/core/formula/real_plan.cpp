#include "core/formula/real_plan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>

namespace tabulo {
namespace {

// Values a tree may keep pending at once in a run; bushier trees go through the engine.
constexpr int kMaxSlots = 64;
// At most 4 MB of values that depend on J alone; beyond, they are computed per entry.
constexpr size_t kMaxColumnValues = size_t(1) << 18;

static_assert(RealFillPlan::kRun <= ArgumentMemo::kMaxRun);

// Memos take up to 8 MB each.
constexpr size_t kMaxMemos = 4;

constexpr uint8_t kReadsI = 1;
constexpr uint8_t kReadsJ = 2;

bool IsLeaf(const FmlaNode* n) {
  return !n || n->code == opOperand || IsLetterCode(n->code);
}

}  // namespace

// An absent child reads as 0, as in the engine.
bool RealFillPlan::AddLeaf(const FmlaNode* n, const FormulaEngine& engine, Done& out) {
  out = Done{};
  if (n && n->code == 'I') {
    out.source = {Source::kRow, 0};
    out.deps = kReadsI;
    return true;
  }
  if (n && n->code == 'J') {
    out.source = {Source::kColumnNumber, 0};
    out.deps = kReadsJ;
    return true;
  }
  TCplx v = !n ? CplxZero : n->code == opOperand ? n->value : engine.Variable(char(n->code));
  if (v.im != 0) return false;
  out.source = {Source::kConstant, static_cast<int32_t>(constants_.size())};
  out.negativeIm = std::signbit(v.im);
  constants_.push_back(v.re);
  return true;
}

bool RealFillPlan::AddStep(const FmlaNode* n, Done l, Done r, int rows, int cols, Done& out) {
  RealKernel kernel = FindRealKernel(n->code);
  if (!kernel || n->third || (n->code == kwArg && r.negativeIm)) return false;
  Step s;
  s.kernel = kernel;
  s.function = FindFmlaFunction(n->code);
  s.left = l.source;
  s.right = r.source;
  // The children's pending values are the last ones taken, so their slots free up.
  for (const Done& c : {l, r}) {
    if (c.source.kind == Source::kStep && steps_[c.source.index].shape == Shape::kEntry) --live_;
  }
  out.deps = l.deps | r.deps;
  out.negativeIm = (n->code == '+' && l.negativeIm && r.negativeIm) ||
                   (n->code == '-' && l.negativeIm && !r.negativeIm);
  if (!(out.deps & kReadsJ)) {
    s.shape = Shape::kFixed;
    s.slot = static_cast<int32_t>(fixed_.size());
    fixed_.push_back(0);
  } else if (!(out.deps & kReadsI) && rows > 1 &&
             size_t(columnSteps_ + 1) * size_t(cols) <= kMaxColumnValues) {
    s.shape = Shape::kColumn;
    s.slot = columnSteps_++;
  } else {
    s.shape = Shape::kEntry;
    s.slot = live_++;
    maxLive_ = std::max(maxLive_, live_);
    if (live_ > kMaxSlots) return false;
    if (IsCostlyRealFunction(n->code) && !n->left && memos_.size() < kMaxMemos) {
      try {
        memos_.emplace_back(size_t(rows) * size_t(cols));
        s.memo = static_cast<int32_t>(memos_.size()) - 1;
      } catch (const std::bad_alloc&) {
        // computed without a memo
      }
    }
  }
  out.source = {Source::kStep, static_cast<int32_t>(steps_.size())};
  steps_.push_back(s);
  return true;
}

// Children first, without recursion: trees can be deep.
bool RealFillPlan::Build(const FmlaNode* root, const FormulaEngine& engine, int rows, int cols) {
  cols_ = cols;
  live_ = maxLive_ = columnSteps_ = 0;
  constants_.clear();
  steps_.clear();
  fixed_.clear();
  memos_.clear();
  if (IsLeaf(root) || engine.ComplexMode()) return false;
  struct Visit {
    const FmlaNode* node;
    int next;  // 0: the left child next, 1: the right child, 2: the node itself
  };
  std::vector<Visit> visits{{root, 0}};
  std::vector<Done> done;
  while (!visits.empty()) {
    const FmlaNode* n = visits.back().node;
    int next = visits.back().next++;
    if (next < 2) {
      const FmlaNode* child = next == 0 ? n->left : n->right;
      if (!IsLeaf(child)) {
        visits.push_back({child, 0});
        continue;
      }
      done.emplace_back();
      if (!AddLeaf(child, engine, done.back())) return false;
      continue;
    }
    visits.pop_back();
    Done r = done.back();
    done.pop_back();
    Done l = done.back();
    if (!AddStep(n, l, r, rows, cols, done.back())) return false;
  }
  rootIm_ = done.back().negativeIm ? -0.0L : 0.0L;
  columns_.assign(size_t(columnSteps_) * size_t(cols), 0);
  runs_.assign(size_t(maxLive_) * kRun, 0);
  return true;
}

// Copied as bytes: the x87 loads and stores of a copy by value cost more than the rest of a
// cheap formula. For the same reason the caller appends the run with a byte copy.
const TCplx* RealFillPlan::Entries(int n) {
  for (int k = 0; k < n; ++k) {
    std::memcpy(&entries_[k].re, &values_[k], sizeof(Real));
    std::memcpy(&entries_[k].im, &rootIm_, sizeof(Real));
  }
  return entries_;
}

RealArg RealFillPlan::ArgOf(Source s, int first) const {
  switch (s.kind) {
    case Source::kConstant:
      return {&constants_[s.index], 0};
    case Source::kRow:
      return {&row_, 0};
    case Source::kColumnNumber:
      return {columnNumbers_, 1};
    case Source::kStep:
      break;
  }
  const Step& t = steps_[s.index];
  switch (t.shape) {
    case Shape::kFixed:
      return {&fixed_[t.slot], 0};
    case Shape::kColumn:
      return {&columns_[size_t(t.slot) * size_t(cols_) + size_t(first)], 1};
    case Shape::kEntry:
      break;
  }
  return {&runs_[size_t(t.slot) * kRun], 1};
}

// A failing node fails every node above it, and so the entry: the run ends at the first
// failure of any node, and later nodes need not look beyond it.
int RealFillPlan::Run(int row, int first, int n) {
  row_ = Real(row);
  for (int k = 0; k < n; ++k) columnNumbers_[k] = Real(first + 1 + k);
  int limit = n;
  for (const Step& s : steps_) {
    RealArg l = ArgOf(s.left, first), r = ArgOf(s.right, first);
    switch (s.shape) {
      case Shape::kFixed:
        if (first == 0 && s.kernel(s.function, l, r, &fixed_[s.slot], 1) == 0) return 0;
        break;
      case Shape::kColumn:
        if (row == 1) {
          Real* out = &columns_[size_t(s.slot) * size_t(cols_) + size_t(first)];
          limit = s.kernel(s.function, l, r, out, limit);
        }
        break;
      case Shape::kEntry: {
        Real* out = &runs_[size_t(s.slot) * kRun];
        limit = s.memo >= 0 ? memos_[s.memo].Apply(s.kernel, s.function, l, r, out, limit)
                            : s.kernel(s.function, l, r, out, limit);
        break;
      }
    }
    if (limit == 0) return 0;
  }
  values_ = ArgOf({Source::kStep, static_cast<int32_t>(steps_.size()) - 1}, first);
  return limit;
}

}  // namespace tabulo
