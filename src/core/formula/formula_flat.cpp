#include "core/formula/formula_engine.h"
#include "core/formula/formula_functions.h"

// Most formulas have no SUM, PROD or ITER, so each node is computed exactly once per
// evaluation, children first. For them the tree is laid out once as a list of steps in that
// order, and evaluation becomes one loop with no stack. It computes what the frame machine
// computes, in the same order (so RAND draws the same numbers), failures included.
namespace tabulo {
namespace {

enum StepKind : uint8_t { kLetter, kFunction, kJoin, kNoMeaning };

bool IsLoop(FmlaCode c) {
  return c == kwSum || c == kwProd || c == kwIter || c == opSumBody;
}

bool IsJoin(FmlaCode c) {
  return c >= kwJoinX && c <= kwJoinU;
}

}  // namespace

void FormulaEngine::BuildFlatPlan(FmlaNode* root) {
  flatRoot_ = nullptr;
  flat_.clear();
  if (!root || root->code == opOperand) return;
  struct Visit {
    FmlaNode* node;
    int next;
  };
  std::vector<Visit> visits;
  std::vector<int32_t> done;  // step index of each finished subtree, -1 for operands
  visits.push_back({root, 0});
  while (!visits.empty()) {
    Visit& v = visits.back();
    FmlaNode* n = v.node;
    if (v.next < 3) {
      FmlaNode* child = v.next == 0 ? n->left : v.next == 1 ? n->third : n->right;
      ++v.next;
      if (!child || child->code == opOperand) {
        done.push_back(-1);
      } else if (IsLoop(child->code)) {
        flat_.clear();
        return;
      } else {
        visits.push_back({child, 0});
      }
      continue;
    }
    if (IsLoop(n->code)) {
      flat_.clear();
      return;
    }
    FlatStep s;
    s.node = n;
    s.right = done.back();
    done.pop_back();
    s.third = done.back();
    done.pop_back();
    s.left = done.back();
    done.pop_back();
    s.kind = IsLetterCode(n->code)       ? kLetter
             : IsJoin(n->code)           ? kJoin
             : FindFmlaFunction(n->code) ? kFunction
                                         : kNoMeaning;
    done.push_back(static_cast<int32_t>(flat_.size()));
    flat_.push_back(s);
    visits.pop_back();
  }
  flatFailed_.assign(flat_.size(), 0);
  flatRoot_ = root;
}

bool FormulaEngine::RunFlatPlan() {
  FmlaEnv env{complex_, poller_, &stopped_};
  auto failed = [&](int32_t step) { return step >= 0 && flatFailed_[step]; };
  for (size_t i = 0; i < flat_.size(); ++i) {
    const FlatStep& s = flat_[i];
    FmlaNode* n = s.node;
    n->value = CplxZero;
    bool fl = failed(s.left), fr = failed(s.right);
    bool ok = true;
    if (s.kind == kJoin) {
      ok = Join(n, fl, failed(s.third), fr);
    } else if (fl || fr) {
      ok = false;
    } else if (s.kind == kLetter) {
      n->value = ReadLetter(n->code);
    } else if (s.kind == kFunction) {
      FmlaFunction f = FindFmlaFunction(n->code);
      ok = f(env, n->left ? n->left->value : CplxZero, n->right ? n->right->value : CplxZero,
             n->value);
    }
    flatFailed_[i] = !ok;
  }
  return !flatFailed_.back();
}

}  // namespace tabulo
