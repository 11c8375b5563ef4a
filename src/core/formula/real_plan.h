#pragma once
#include <cstdint>
#include <vector>

#include "core/formula/argument_memo.h"
#include "core/formula/formula_engine.h"
#include "core/formula/real_kernels.h"

namespace tabulo {

// A real-mode formula laid out for filling a matrix on plain reals, a run of entries of one
// row at a time, with one kernel call per node and run. Nodes that do not depend on J are
// computed once per row, and nodes that depend on J alone once per column, in the first row.
// Costly functions of one argument remember their results during the fill. Every value is
// the one the engine computes for the entry, and so is every failure: no kernel has effects,
// so computing a node more or less often than the engine changes nothing.
class RealFillPlan {
 public:
  // Entries per run.
  static constexpr int kRun = 128;

  // Lays out the tree under root for a rows x cols fill in real mode, reading the variables
  // other than I and J from engine. False when the fill has to go through the engine: a
  // node without a real kernel or with a third child, an operand or variable with an imaginary
  // part, an ARG of a value whose imaginary part is -0, a root that is a leaf, or a tree too
  // bushy for the run buffers. May throw std::bad_alloc.
  bool Build(const FmlaNode* root, const FormulaEngine& engine, int rows, int cols);

  // Evaluates the entries (row, first + 1) ... (row, first + n), n <= kRun, for Entries().
  // Rows come in order from 1, each run after run from its first column. Returns how many
  // entries succeed before the first that fails, n when none fails.
  int Run(int row, int first, int n);
  // The entries of the last run, its first n valid.
  const TCplx* Entries(int n);

 private:
  enum class Shape : uint8_t { kFixed, kColumn, kEntry };  // J not read; J alone; both
  // Where a kernel reads an argument: one of constants_, the row number, the column numbers,
  // or the result of a step.
  struct Source {
    enum Kind : uint8_t { kConstant, kRow, kColumnNumber, kStep } kind = kConstant;
    int32_t index = 0;
  };
  struct Step {
    RealKernel kernel = nullptr;
    FmlaFunction function = nullptr;
    Source left, right;
    Shape shape = Shape::kEntry;
    int32_t slot = 0;   // fixed: into fixed_; column: row of columns_; entry: run of runs_
    int32_t memo = -1;  // into memos_, for a costly function computed per entry
  };
  // A built node: where its value is, the variables it reads, whether its imaginary part
  // is -0 rather than +0.
  struct Done {
    Source source;
    uint8_t deps = 0;
    bool negativeIm = false;
  };
  bool AddLeaf(const FmlaNode* n, const FormulaEngine& engine, Done& out);
  bool AddStep(const FmlaNode* n, Done l, Done r, int rows, int cols, Done& out);
  RealArg ArgOf(Source s, int first) const;

  int cols_ = 0;
  int live_ = 0, maxLive_ = 0, columnSteps_ = 0;  // while building
  Real rootIm_ = 0;
  std::vector<Real> constants_;
  std::vector<Step> steps_;
  std::vector<Real> fixed_;
  std::vector<Real> columns_;  // cols_ values per column step
  std::vector<Real> runs_;     // kRun values per entry slot
  std::vector<ArgumentMemo> memos_;
  Real row_ = 0;
  Real columnNumbers_[kRun] = {};
  RealArg values_;
  TCplx entries_[kRun];
};

}  // namespace tabulo
