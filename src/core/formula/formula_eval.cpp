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
// tree's depth, and ParseFormula reserves it, so evaluation allocates nothing.
bool FormulaEngine::RunEvaluation(FmlaNode* root) {
  std::vector<EvalFrame>& st = evalStack_;
  st.clear();
  st.push_back({root});
  bool ret = true;
  auto descend = [&](FmlaNode* child) {
    if (!child || child->code == opOperand || child->code == opSumBody) {
      ret = true;
      return false;
    }
    st.push_back({child});
    return true;
  };
  auto finish = [&](bool result) {
    ret = result;
    st.pop_back();
  };
  auto stopRequested = [&] {
    if (!PollStop(poller_)) return false;
    stopped_ = true;
    return true;
  };
  while (!st.empty()) {
    EvalFrame& f = st.back();
    FmlaNode* n = f.node;
    switch (f.phase) {
      case kEnter:
        n->value = CplxZero;
        f.phase = kAfterLeft;
        if (descend(n->left)) continue;
        [[fallthrough]];
      case kAfterLeft:
        f.failLeft = !ret;
        f.phase = kAfterThird;
        if (descend(n->third)) continue;
        [[fallthrough]];
      case kAfterThird:
        f.failThird = !ret;
        f.phase = kAfterRight;
        if (descend(n->right)) continue;
        [[fallthrough]];
      case kAfterRight: {
        bool failRight = !ret;
        if (IsJoin(n->code)) {
          finish(Join(n, f.failLeft, f.failThird, failRight));
        } else if (failRight || f.failLeft) {
          finish(false);
        } else if (n->code == kwSum || n->code == kwProd) {
          if (StartSum(f)) {
            f.phase = kSumNext;
          } else {
            finish(false);
          }
        } else if (n->code == kwIter && n->right) {
          f.saved = vars_[kSlotX];
          f.k = int64_t(n->count) - 1;
          f.phase = kIterNext;
        } else {
          finish(ComputeNode(n));
        }
        continue;
      }
      case kSumNext:
        if (f.k > f.last) {
          finish(true);
          continue;
        }
        if (stopRequested()) {
          finish(false);
          continue;
        }
        vars_[n->left->right->code - '@'] = {Real(f.k), 0};
        f.phase = kSumBody;
        if (descend(n->left->left)) continue;
        [[fallthrough]];
      case kSumBody:
        if (!ret) {
          finish(false);
          continue;
        }
        if (n->code == kwSum) {
          n->value = CplxAdd(n->value, n->left->left->value);
        } else if (!EvalMul(complex_, n->value, n->left->left->value, n->value)) {
          finish(false);
          continue;
        }
        ++f.k;
        f.phase = kSumNext;
        continue;
      case kIterNext:
        if (f.k <= 0) {
          n->value = n->right->value;
          vars_[kSlotX] = f.saved;
          finish(true);
          continue;
        }
        if (stopRequested()) {
          finish(false);
          continue;
        }
        vars_[kSlotX] = n->right->value;
        f.phase = kIterBody;
        if (descend(n->right)) continue;
        [[fallthrough]];
      case kIterBody:
        if (!ret) {
          finish(false);  // X keeps the value the failing application was given
          continue;
        }
        --f.k;
        f.phase = kIterNext;
        continue;
    }
  }
  return ret;
}

}  // namespace tabulo
