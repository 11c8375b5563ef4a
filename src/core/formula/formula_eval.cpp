#include <new>

#include "core/formula/formula_engine.h"
#include "core/formula/formula_functions.h"
#include "core/formula/formula_math.h"

namespace tabulo {
namespace {

enum Phase : uint8_t {
  kEnter,
  kAfterLeft,
  kAfterThird,
  kAfterRight,
  kSumNext,
  kSumBody,
  kIterNext,
  kIterBody,
};

constexpr int kSlotX = 'X' - '@';
constexpr int kSlotZ = 'Z' - '@';

bool IsJoin(FmlaCode c) {
  return c >= kwJoinX && c <= kwJoinU;
}

// The letter whose variable a JOIN compares with.
int JoinSlot(FmlaCode c) {
  static constexpr char kLetters[] = {'X', 'T', 'R', 'U'};
  return kLetters[c - kwJoinX] - '@';
}

TCplx ValueOf(const FmlaNode* n) {
  return n ? n->value : CplxZero;
}

}  // namespace

bool FormulaEngine::EvaluateNode(FmlaNode* node, Poller* poller) {
  stopped_ = false;
  if (!node || node->code == opOperand || node->code == opSumBody) return true;
  Poller* outer = poller_;
  poller_ = poller;
  bool ok;
  try {
    ok = node == flatRoot_ ? RunFlatPlan() : RunEvaluation(node);
  } catch (const std::bad_alloc&) {
    ok = false;  // only a tree that did not come from ParseFormula can outgrow the stack
  }
  poller_ = outer;
  return ok;
}

TCplx FormulaEngine::ReadLetter(FmlaCode code) const {
  // In complex mode Z = X + iY: X and Y read the parts of Z.
  if (complex_ && code == 'X') return {vars_[kSlotZ].re, 0};
  if (complex_ && code == 'Y') return {vars_[kSlotZ].im, 0};
  return vars_[code - '@'];
}

bool FormulaEngine::ComputeNode(FmlaNode* n) {
  if (IsLetterCode(n->code)) {
    n->value = ReadLetter(n->code);
    return true;
  }
  FmlaFunction f = FindFmlaFunction(n->code);
  if (!f) return true;  // no meaning of its own: the value stays 0
  FmlaEnv env{complex_, poller_, &stopped_};
  return f(env, ValueOf(n->left), ValueOf(n->right), n->value);
}

// Both branches have been evaluated; only the chosen one's failure counts.
bool FormulaEngine::Join(FmlaNode* n, bool failLeft, bool failThird, bool failRight) {
  if (failThird) return false;
  Real v = vars_[JoinSlot(n->code)].re;
  Real t = ValueOf(n->third).re;
  bool takeLeft = t > v;
  if (takeLeft ? failLeft : failRight) return false;
  n->value = ValueOf(takeLeft ? n->left : n->right);
  return true;
}

bool FormulaEngine::StartSum(EvalFrame& f) {
  FmlaNode* n = f.node;
  FmlaNode* body = n->left;
  FmlaNode* range = n->right;
  if (!body || body->code != opSumBody || !body->left || !body->right) return false;
  if (body->right->code < 'A' || body->right->code > 'Z') return false;
  if (!range || range->code != opSumRange || !range->left || !range->right) return false;
  int32_t a, b;
  if (!IsFmlaInteger(range->left->value, a) || !IsFmlaInteger(range->right->value, b)) return false;
  if (a > b) return false;
  n->value = n->code == kwSum ? CplxZero : CplxOne;
  f.k = a;
  f.last = b;
  return true;
}

// A frame machine in place of recursion: children are evaluated left, third, right, and SUM,
// PROD and ITER re-enter their body from the loop phases. The stack grows only with the
// tree's depth, and ParseFormula reserves it, so evaluation allocates nothing. ok carries the
// result of the frame that finished last to the frame below it. A step that pushes a child
// returns at once: the push may move the frame it was given.
bool FormulaEngine::RunEvaluation(FmlaNode* root) {
  evalStack_.clear();
  evalStack_.push_back({root});
  bool ok = true;
  while (!evalStack_.empty()) {
    EvalFrame& f = evalStack_.back();
    // The phases come in three runs: the children's, the SUM and PROD loop's, ITER's.
    if (f.phase <= kAfterRight) {
      StepChildren(f, ok);
    } else if (f.phase <= kSumBody) {
      StepSum(f, ok);
    } else {
      StepIter(f, ok);
    }
  }
  return ok;
}

// Pushes child for evaluation; an absent child, an operand and a SUM body (evaluated by its
// loop) count as evaluated without fault.
inline bool FormulaEngine::Descend(FmlaNode* child, bool& ok) {
  if (!child || child->code == opOperand || child->code == opSumBody) {
    ok = true;
    return false;
  }
  evalStack_.push_back({child});
  return true;
}

inline void FormulaEngine::FinishFrame(bool result, bool& ok) {
  ok = result;
  evalStack_.pop_back();
}

inline bool FormulaEngine::StopRequested() {
  if (!PollStop(poller_)) return false;
  stopped_ = true;
  return true;
}

// Evaluates the children left, third, right, each on a visit of its own, then the node.
inline void FormulaEngine::StepChildren(EvalFrame& f, bool& ok) {
  FmlaNode* n = f.node;
  switch (f.phase) {
    case kEnter:
      n->value = CplxZero;
      f.phase = kAfterLeft;
      if (Descend(n->left, ok)) return;
      [[fallthrough]];
    case kAfterLeft:
      f.failLeft = !ok;
      f.phase = kAfterThird;
      if (Descend(n->third, ok)) return;
      [[fallthrough]];
    case kAfterThird:
      f.failThird = !ok;
      f.phase = kAfterRight;
      if (Descend(n->right, ok)) return;
      [[fallthrough]];
    default:
      AfterChildren(f, !ok, ok);
  }
}

// The children are done: a JOIN chooses, SUM, PROD and ITER start their loops, any other node
// computes its value.
inline void FormulaEngine::AfterChildren(EvalFrame& f, bool failRight, bool& ok) {
  FmlaNode* n = f.node;
  if (IsJoin(n->code)) {
    FinishFrame(Join(n, f.failLeft, f.failThird, failRight), ok);
  } else if (failRight || f.failLeft) {
    FinishFrame(false, ok);
  } else if (n->code == kwSum || n->code == kwProd) {
    if (StartSum(f)) {
      f.phase = kSumNext;
    } else {
      FinishFrame(false, ok);
    }
  } else if (n->code == kwIter && n->right) {
    f.saved = vars_[kSlotX];
    f.k = int64_t(n->count) - 1;
    f.phase = kIterNext;
  } else {
    FinishFrame(ComputeNode(n), ok);
  }
}

// One turn of SUM or PROD: set the index variable and evaluate the body, then add or multiply
// the body's value into the node's.
inline void FormulaEngine::StepSum(EvalFrame& f, bool& ok) {
  FmlaNode* n = f.node;
  if (f.phase == kSumNext) {
    if (f.k > f.last) return FinishFrame(true, ok);
    if (StopRequested()) return FinishFrame(false, ok);
    vars_[n->left->right->code - '@'] = {Real(f.k), 0};
    f.phase = kSumBody;
    if (Descend(n->left->left, ok)) return;
  }
  if (!ok) return FinishFrame(false, ok);
  if (n->code == kwSum) {
    n->value = CplxAdd(n->value, n->left->left->value);
  } else if (!EvalMul(complex_, n->value, n->left->left->value, n->value)) {
    return FinishFrame(false, ok);
  }
  ++f.k;
  f.phase = kSumNext;
}

// One application of ITER: X takes the last value and the body is evaluated again; after the
// last one X gets back its value from before the loop.
inline void FormulaEngine::StepIter(EvalFrame& f, bool& ok) {
  FmlaNode* n = f.node;
  if (f.phase == kIterNext) {
    if (f.k <= 0) {
      n->value = n->right->value;
      vars_[kSlotX] = f.saved;
      return FinishFrame(true, ok);
    }
    if (StopRequested()) return FinishFrame(false, ok);
    vars_[kSlotX] = n->right->value;
    f.phase = kIterBody;
    if (Descend(n->right, ok)) return;
  }
  if (!ok) return FinishFrame(false, ok);  // X keeps the value the failing application was given
  --f.k;
  f.phase = kIterNext;
}

}  // namespace tabulo
