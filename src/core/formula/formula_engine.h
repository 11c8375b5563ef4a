#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/formula/char_classes.h"
#include "core/formula/formula_node.h"
#include "core/formula/keywords.h"
#include "core/formula/tree_walk.h"
#include "core/numbers/poller.h"
#include "core/status.h"

namespace tabulo {

// The formula engine: turns a one-line formula into a tree and evaluates it, in real or
// complex mode, over a table of 27 variables ("@", "A" ... "Z") that persists from one formula
// to the next. Deep trees are built, walked and freed without recursion.
class FormulaEngine {
 public:
  FormulaEngine();  // variables 0 except E = e; real mode
  ~FormulaEngine();
  FormulaEngine(const FormulaEngine&) = delete;
  FormulaEngine& operator=(const FormulaEngine&) = delete;

  // Parses text into a tree held as Root(), ending with ProbeAndSimplify. A tree still held
  // from an earlier parse is released first. Statuses: kOk; kNotUnderstood (1),
  // kInconsistent (6), kNothingToDo (9), kOutOfRange (17), kCannotCompute (101),
  // kMatrixNotFound (108) for the text's faults; kNoMemory; kStopped when the poller stopped
  // the trial evaluations. Any status but kOk leaves no tree.
  Status ParseFormula(std::string_view text, Poller* poller = nullptr);
  FmlaNode* Root() const { return root_; }

  // Evaluates the tree under node; the result is node->value. False when it fails, also when
  // the poller asked to stop (then Stopped() is true until the next evaluation).
  bool EvaluateNode(FmlaNode* node, Poller* poller = nullptr);
  bool Stopped() const { return stopped_; }

  // Releases node and everything under it; Root() becomes null when it was the root.
  void FreeFormulaTree(FmlaNode* node);

  // True for complex mode, false for real and integer mode. Entering complex mode sets I to
  // the imaginary unit; leaving it keeps I.
  void SetComplexMode(bool complex);
  bool ComplexMode() const { return complex_; }

  // The variable of a letter from '@' to 'Z', lower case read as upper case (read and written
  // directly by callers).
  TCplx& Variable(char letter) { return vars_[VarIndex(letter)]; }
  TCplx Variable(char letter) const { return vars_[VarIndex(letter)]; }

  // Trial evaluations at random X, Y, Z, then the rewrite that folds constants and removes
  // neutral operations; leaves the variables as it found them. root may be replaced. Never
  // fails: a formula whose trials all fail stays as built, and so does one whose trials the
  // poller stopped (Stopped() is then true).
  void ProbeAndSimplify(FmlaNode*& root, Poller* poller = nullptr);

 private:
  // One node under evaluation; SUM, PROD and ITER keep their loop state here.
  struct EvalFrame {
    FmlaNode* node = nullptr;
    uint8_t phase = 0;
    bool failLeft = false;
    bool failThird = false;
    int64_t k = 0;  // SUM and PROD: the index; ITER: the applications left
    int64_t last = 0;
    TCplx saved{};  // ITER: X before the loop
  };
  // One node of a tree without loops, evaluated in a straight line: the children's steps come
  // earlier (-1 for an absent child or an operand).
  struct FlatStep {
    FmlaNode* node = nullptr;
    uint8_t kind = 0;
    int32_t left = -1;
    int32_t third = -1;
    int32_t right = -1;
  };
  static int VarIndex(char letter);
  void BuildFlatPlan(FmlaNode* root);
  bool RunFlatPlan();
  Status BuildTree(std::string_view text, FmlaNode*& root);
  bool RunEvaluation(FmlaNode* node);
  bool Descend(FmlaNode* child, bool& ok);
  void FinishFrame(bool result, bool& ok);
  bool StopRequested();
  void StepChildren(EvalFrame& f, bool& ok);
  void AfterChildren(EvalFrame& f, bool failRight, bool& ok);
  void StepSum(EvalFrame& f, bool& ok);
  void StepIter(EvalFrame& f, bool& ok);
  bool StartSum(EvalFrame& f);
  bool Join(FmlaNode* n, bool failLeft, bool failThird, bool failRight);
  bool ComputeNode(FmlaNode* n);
  TCplx ReadLetter(FmlaCode code) const;
  void Simplify(FmlaNode*& root);
  void FoldNode(FmlaNode** link);
  void FoldToValue(FmlaNode* n);
  void Reserve(size_t nodes);

  FmlaKeywordTable keywords_;
  FmlaClasses classes_;
  std::array<TCplx, 27> vars_{};
  bool complex_ = false;
  bool stopped_ = false;
  Poller* poller_ = nullptr;
  FmlaNode* root_ = nullptr;
  std::vector<EvalFrame> evalStack_;
  std::vector<WalkFrame> walkStack_;
  // The straight-line plan of the last parse's tree, when it has no SUM, PROD or ITER; any
  // change to the tree drops it.
  FmlaNode* flatRoot_ = nullptr;
  std::vector<FlatStep> flat_;
  std::vector<uint8_t> flatFailed_;
};

}  // namespace tabulo
