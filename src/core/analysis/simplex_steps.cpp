/*
 * Records a simplex run as a first tableau, column names and one step per pivot. StartSimplexLog
 * has to see the tableau before any pivot, since it names the extra columns from the starting
 * basis. LogSimplexPivot runs after each pivot and is handed the values that the pivot has
 * overwritten.
 */
#include "core/analysis/simplex_steps.h"

#include <utility>

namespace tabulo {
namespace {

TMatData TableauMatrix(const LpTableau& tab) {
  TMatData out;
  out.kind = mkReal, out.rows = tab.m + 1, out.cols = tab.used;
  out.entries.assign(size_t(out.rows) * size_t(out.cols), CplxZero);
  for (int32_t i = 0; i <= tab.m; ++i)
    for (int32_t j = 0; j < tab.used; ++j) out.at(i, j).re = tab.at(i, j);
  return out;
}

}  // namespace

void StartSimplexLog(StepLog& log, const LpTableau& tab) {
  log.start = TableauMatrix(tab);
  log.steps.clear();
  log.names.assign(size_t(tab.rhs()), ColumnName{});
  for (int32_t j = 0; j < tab.n; ++j) log.names[size_t(j)] = {ColumnRole::kDecision, j};
  // Each constraint starts with its slack, or its artificial right after its surplus, basic.
  for (int32_t i = 0; i < tab.m; ++i) {
    const int32_t j = tab.basicOfRow[size_t(i)];
    // A slack costs 0 instead. With n = 2 and a first row of the >= kind, the surplus is column 2
    // and the artificial column 3, hence j - 1.
    if (tab.at(tab.m, j) == kBigMCost) {
      log.names[size_t(j)] = {ColumnRole::kArtificial, i};
      log.names[size_t(j - 1)] = {ColumnRole::kSurplus, i};
    } else {
      log.names[size_t(j)] = {ColumnRole::kSlack, i};
    }
  }
}

void LogSimplexPivot(StepLog& log, const LpTableau& tab, int32_t r, int32_t e, int32_t leaving,
                     Real pivot, Real rhs) {
  WorkedStep s;
  s.kind = StepKind::kPivot;
  s.first = e, s.second = leaving, s.row = r, s.col = e;
  s.leaving = leaving;
  s.numbers = NumberPair(mkReal, {pivot, 0}, {rhs, 0});
  if (log.KeepMatrix(int64_t(tab.m + 1) * tab.used)) s.after = TableauMatrix(tab);
  log.steps.push_back(std::move(s));
}

}  // namespace tabulo
