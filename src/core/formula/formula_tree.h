#pragma once
#include <cstddef>
#include <vector>

#include "core/formula/char_classes.h"
#include "core/formula/tree_walk.h"
#include "core/status.h"

// The last stages of a parse turn the checked token list into a formula tree and rewrite it.
namespace tabulo {

// Every node a parse may need, allocated before the tree is built, so that building and
// rewriting cannot fail half-way for want of memory. Nodes not taken are released with it.
class NodeSupply {
 public:
  explicit NodeSupply(size_t count);  // may throw std::bad_alloc; releases what it made
  ~NodeSupply();
  NodeSupply(const NodeSupply&) = delete;
  NodeSupply& operator=(const NodeSupply&) = delete;

  FmlaNode* Take();  // a cleared node; null once the supply is spent
  // Taken nodes, those taken so far and later, belong to a tree from now on and are no longer
  // released with the supply.
  void Commit() { committed_ = true; }
  size_t size() const { return nodes_.size(); }

 private:
  std::vector<FmlaNode*> nodes_;
  size_t next_ = 0;
  bool committed_ = false;
};

// Nodes a token list needs: one per token that is no bracket, one more per unary minus and two
// more per logarithm to a base.
size_t NodesNeeded(const std::vector<FmlaToken>& tokens);

// The tree by precedence passes over bracket groups, innermost first. kOk with root
// set, or kInconsistent (a list the syntax check let through but that does not reduce).
Status BuildFormulaTree(const std::vector<FmlaToken>& tokens, const FmlaClasses& classes,
                        NodeSupply& supply, FmlaNode*& root);

// The tree rewrites, in order: unary minus, the ITER count and SUM index checks, the JOIN
// and logarithm rewrites. kOk or kOutOfRange; root may change. stack must hold the tree's node
// count.
Status RewriteFormulaTree(FmlaNode*& root, NodeSupply& supply, std::vector<WalkFrame>& stack);

}  // namespace tabulo
