/*
 * Owns the current formula tree and replaces it on each parse. ParseFormula frees the old tree,
 * has BuildTree rewrite, tokenize and build the new one, then probes, simplifies and flattens it.
 * The new root is stored only at the very end, so a failed or stopped parse leaves the engine with
 * no formula.
 */
#include "core/formula/formula_engine.h"

#include <cmath>
#include <new>
#include <string>

#include "core/formula/formula_text.h"
#include "core/formula/formula_tokens.h"
#include "core/formula/formula_tree.h"

namespace tabulo {

FormulaEngine::FormulaEngine() : keywords_(BuildKeywordTable()), classes_(BuildFmlaClasses()) {
  Variable('E') = {std::exp(1.0L), 0};
}

FormulaEngine::~FormulaEngine() {
  DeleteFmlaTree(root_);
}

int FormulaEngine::VarIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  // Any other character shares index 0 with '@'; 'c' and 'C' both give 3.
  return letter >= '@' && letter <= 'Z' ? letter - '@' : 0;
}

void FormulaEngine::SetComplexMode(bool complex) {
  complex_ = complex;
  if (complex) Variable('I') = CplxI;
}

void FormulaEngine::FreeFormulaTree(FmlaNode* node) {
  if (node == root_) root_ = nullptr;
  // Cleared whichever node is freed, so that the flat plan cannot outlive its tree.
  flatRoot_ = nullptr;
  DeleteFmlaTree(node);
}

void FormulaEngine::Reserve(size_t nodes) {
  evalStack_.reserve(nodes + 1);
  walkStack_.reserve(nodes + 1);
}

// Everything up to the trials. Every node is allocated before the tree is built and the walk stacks
// are reserved, so only the first stages can run out of memory, and they own nothing yet.
Status FormulaEngine::BuildTree(std::string_view text, FmlaNode*& root) {
  std::string work;
  if (Status st = RewriteFormulaText(text, keywords_, classes_, complex_, work)) return st;
  std::vector<FmlaToken> tokens;
  if (Status st = TokenizeFormula(work, classes_, tokens)) return st;
  NodeSupply supply(NodesNeeded(tokens));
  Reserve(supply.size());
  if (Status st = BuildFormulaTree(tokens, classes_, supply, root)) return st;
  supply.Commit();
  // After Commit the tree must be deleted by hand on failure, and root is reset so the caller
  // holds no dangling pointer.
  if (Status st = RewriteFormulaTree(root, supply, walkStack_)) {
    DeleteFmlaTree(root);
    root = nullptr;
    return st;
  }
  return kOk;
}

Status FormulaEngine::ParseFormula(std::string_view text, Poller* poller) {
  FreeFormulaTree(root_);
  stopped_ = false;
  FmlaNode* root = nullptr;
  try {
    if (Status st = BuildTree(text, root)) return st;
    ProbeAndSimplify(root, poller);
    if (!stopped_) BuildFlatPlan(root);
  } catch (const std::bad_alloc&) {
    DeleteFmlaTree(root);
    return kNoMemory;
  }
  if (stopped_) {
    DeleteFmlaTree(root);
    return kStopped;
  }
  root_ = root;
  return kOk;
}

}  // namespace tabulo
