#include <cmath>
#include <utility>

#include "core/formula/formula_engine.h"
#include "core/formula/formula_math.h"
#include "core/numbers/random.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr int kTrials = 100;
constexpr int kSlotI = 'I' - '@';

bool IsOperand(const FmlaNode* n) {
  return n && n->code == opOperand;
}

bool OperandNear(const FmlaNode* n, TCplx v) {
  return IsOperand(n) && IsNear(n->value, v);
}

void MakeOperand(FmlaNode* n, TCplx value) {
  DeleteFmlaTree(n->left);
  DeleteFmlaTree(n->right);
  DeleteFmlaTree(n->third);
  n->left = n->right = n->third = nullptr;
  n->code = opOperand;
  n->value = value;
  n->count = 0;
}

// *link gives way to one of its children, which it no longer owns.
void ReplaceBy(FmlaNode** link, FmlaNode* FmlaNode::*child) {
  FmlaNode* n = *link;
  *link = n->*child;
  n->*child = nullptr;
  DeleteFmlaTree(n);
}

bool IsWholeNumber(TCplx r) {
  return std::fabs(r.im) <= ZeroTol && std::fabs(r.re) <= 2147483647.0L &&
         std::fabs(RoundToInt(r.re) - r.re) < ZeroTol;
}

// x^n with a whole n becomes POW(n, x); 1^x and x^0 become 1.
void RewritePower(FmlaNode* n) {
  if (n->code != '^') return;
  if (OperandNear(n->left, CplxOne) || OperandNear(n->right, CplxZero)) {
    MakeOperand(n, CplxOne);
  } else if (IsOperand(n->right) && IsWholeNumber(n->right->value)) {
    n->code = kwPow;
    std::swap(n->left, n->right);
  }
}

FmlaCode ReciprocalPartner(FmlaCode c) {
  switch (c) {
    case kwTan:
      return kwCot;
    case kwCos:
      return kwSec;
    case kwSinh:
      return kwCsch;
    case kwCosh:
      return kwSech;
    case kwTanh:
      return kwCoth;
    case kwSin:
      return kwCsc;
    case kwSec:
      return kwCos;
    case kwCsc:
      return kwSin;
    case kwCot:
      return kwTan;
    case kwSech:
      return kwCosh;
    case kwCoth:
      return kwTanh;
    case kwCsch:
      return kwSinh;
    default:
      return 0;
  }
}

// a / sin x becomes a * csc x, and so on.
void RewriteReciprocal(FmlaNode* n) {
  if (n->code != '/' || !n->right) return;
  if (FmlaCode partner = ReciprocalPartner(n->right->code)) {
    n->code = '*';
    n->right->code = partner;
  }
}

bool KeepsSubtree(const FmlaNode* n) {
  return n->code == kwIter || n->code == kwRand || (n->code >= kwJoinX && n->code <= kwJoinU) ||
         n->code == opSumRange;
}

}  // namespace

void FormulaEngine::ProbeAndSimplify(FmlaNode*& root, Poller* poller) {
  flatRoot_ = nullptr;
  stopped_ = false;
  if (!root) return;
  const auto saved = vars_;
  // The trials see I as the imaginary unit it is about to become, so that what they fold
  // does not depend on what the last formula matrix left in I.
  if (complex_) vars_[kSlotI] = CplxI;
  bool found = false;
  for (int trial = 0; trial < kTrials && !found && !stopped_; ++trial) {
    for (char letter : {'X', 'Y', 'Z'}) {
      TCplx& v = Variable(letter);
      v.re = 10 * RandomBetween(0, 1) - 5;
      v.im = complex_ ? 10 * RandomBetween(0, 1) - 5 : 0;
    }
    found = EvaluateNode(root, poller);
  }
  vars_ = saved;
  if (found) Simplify(root);
}

void FormulaEngine::FoldToValue(FmlaNode* n) {
  // Recomputed rather than taken from the trial: the reciprocal rewrite has changed the
  // function of some nodes since, and I may have become an operand.
  if (EvaluateNode(n)) MakeOperand(n, n->value);
}

// The folding rules; the children are already folded.
void FormulaEngine::FoldNode(FmlaNode** link) {
  FmlaNode* n = *link;
  FmlaNode* l = n->left;
  FmlaNode* r = n->right;
  if (!r) return;
  if (n->code == '*' && OperandNear(l, CplxZero)) return MakeOperand(n, CplxZero);
  if ((n->code == '*' && OperandNear(l, CplxOne)) || (n->code == '+' && OperandNear(l, CplxZero)))
    return ReplaceBy(link, &FmlaNode::right);
  if (!IsOperand(r)) return;
  if (FmlaClasses::In(classes_.unaryFuncs, n->code)) return FoldToValue(n);
  if ((!l || IsOperand(l)) && FmlaClasses::In(classes_.infixOps, n->code)) return FoldToValue(n);
  if (!l) return;
  if (n->code == '*' && IsNear(r->value, CplxZero)) return MakeOperand(n, CplxZero);
  bool neutralOne =
      (n->code == '*' || n->code == '^' || n->code == '/') && IsNear(r->value, CplxOne);
  bool neutralZero = (n->code == '+' || n->code == '-') && IsNear(r->value, CplxZero);
  if (neutralOne || neutralZero) ReplaceBy(link, &FmlaNode::left);
}

void FormulaEngine::Simplify(FmlaNode*& root) {
  if (complex_) {
    // From here on I is the imaginary unit; a SUM index named I stays a letter, so that the
    // index is still written to a variable.
    auto toUnit = [](FmlaNode* c) {
      if (c && c->code == 'I') MakeOperand(c, CplxI);
    };
    WalkTree(&root, walkStack_, [&](FmlaNode** link) {
      FmlaNode* n = *link;
      toUnit(n->left);
      toUnit(n->third);
      if (n->code != opSumBody) toUnit(n->right);
      return true;
    });
    toUnit(root);
  }
  WalkTree(&root, walkStack_, [](FmlaNode** link) {
    RewritePower(*link);
    return true;
  });
  WalkTree(&root, walkStack_, [](FmlaNode** link) {
    RewriteReciprocal(*link);
    return true;
  });
  WalkTree(
      &root, walkStack_, ChildOrder::kRightLeftThird, [](FmlaNode* n) { return !KeepsSubtree(n); },
      [&](FmlaNode** link) {
        FoldNode(link);
        return true;
      });
}

}  // namespace tabulo
