/*
 * Solves a linear program by replaying simplex steps on a fresh tableau. LinearProgram checks the
 * request, then Run builds the tableau and repeats ChooseEntering, ChooseLeaving and PivotTableau
 * until no column improves, no row limits the entering column, the budget is spent or the poller
 * stops it. An optimal tableau goes to Finish, which reads off the solutions and tests the first
 * against the user's own constraints; the other endings show the tableau itself.
 */
#include "core/analysis/simplex.h"

#include <new>
#include <vector>

#include "core/analysis/simplex_steps.h"
#include "core/analysis/simplex_tableau.h"
#include "core/numbers/number_text.h"

namespace tabulo {
namespace {

// The display window's title holds this many characters.
constexpr size_t kTitleRoom = 255;

using Solutions = std::vector<std::vector<Real>>;

Status CheckInputs(const LpRequest& rq) {
  // The null test comes first because the later ones dereference f, b and c.
  if (!rq.f || !rq.b || !rq.c) return kMatrixNotFound;
  if (rq.editing) return kNoText111;
  if (rq.c->rows != rq.b->rows || rq.f->cols != rq.b->cols) return kIncompatible;
  if (rq.c->cols >= 2) return kNotAColumn;
  return kOk;
}

std::string Relation(const LpRequest& rq) {
  // The closing bracket ends the one that both title functions open.
  return std::string(1, rq.bLetter) + "*X " + (rq.maximise ? "<= " : ">= ") + rq.cLetter + " ]";
}

std::string Goal(const LpRequest& rq) {
  return rq.maximise ? "maximizar" : "minimizar";
}

// The constraint and cost rows of the tableau, all used columns.
Status TableauDisplay(const LpTableau& tab, TMatData& out) {
  // The tableau's extra row of reduced costs, row m + 1, is left out.
  if (Status s = MakeMatrix(out, mkReal, tab.m + 1, tab.used); s != kOk) return s;
  for (int32_t i = 0; i <= tab.m; ++i) {
    for (int32_t j = 0; j < tab.used; ++j) out.at(i, j).re = tab.at(i, j);
  }
  return kOk;
}

// One solution per column.
Status SolutionDisplay(const Solutions& xs, int32_t n, TMatData& out) {
  if (Status s = MakeMatrix(out, mkReal, n, int32_t(xs.size())); s != kOk) return s;
  for (size_t k = 0; k < xs.size(); ++k) {
    for (int32_t j = 0; j < n; ++j) out.at(j, int32_t(k)).re = xs[k][j];
  }
  return kOk;
}

// Every nonbasic column with zero reduced cost may enter the optimal basis instead, once each,
// from the same optimal tableau; each such pivot gives a further optimal solution.
void AddAlternatives(LpTableau& tab, Solutions& xs) {
  // Each pivot overwrites tab, so every candidate restarts from this copy; its zeroReduced flags
  // come from the ChooseEntering call that found the optimum.
  const LpTableau saved = tab;
  for (int32_t j = 0; j < saved.rhs(); ++j) {
    if (!saved.zeroReduced[j]) continue;
    tab = saved;
    const int32_t r = ChooseLeaving(tab, j);
    if (r < 0) continue;
    PivotTableau(tab, r, j);
    xs.push_back(TableauSolution(tab));
  }
}

// Whether x keeps every constraint of the user's b and c within ReportTol.
bool Feasible(const LpRequest& rq, const std::vector<Real>& x) {
  const TMatData& b = *rq.b;
  for (int32_t i = 0; i < b.rows; ++i) {
    // An artificial variable left above zero shows up here: x <= -1 with x = 0 gives d = -1 - 0 =
    // -1, which fails.
    Real d = rq.c->at(i, 0).re;
    for (int32_t j = 0; j < b.cols; ++j) d -= b.at(i, j).re * x[j];
    if (!rq.maximise) d = -d;
    if (d < -ReportTol) return false;
  }
  return true;
}

void Finish(const LpRequest& rq, LpTableau& tab, LpResult& res) {
  Solutions xs{TableauSolution(tab)};
  Real v = 0;
  // Pivots leave the cost row alone, so it still holds f, or -f when minimising; the next line
  // turns the sign back.
  for (int32_t j = 0; j < tab.n; ++j) v += tab.at(tab.m, j) * xs[0][j];
  res.value = rq.maximise ? v : -v;
  AddAlternatives(tab, xs);
  // The run did reach its end, so the code stays -1 even when a check below sets an error.
  res.code = -1;
  if (!Feasible(rq, xs[0])) {
    res.error = kNoFeasible;
    return;
  }
  if (Status s = SolutionDisplay(xs, tab.n, res.display); s != kOk) {
    res.error = s;
    return;
  }
  res.title = LpFinishedTitle(rq, res.value);
  res.highlightRow = res.highlightCol = -1;
  res.show = true;
}

void FillSteppingResult(const LpRequest& rq, const LpTableau& tab, LpResult& res) {
  if (Status s = TableauDisplay(tab, res.display); s != kOk) {
    res.error = s;
    res.code = s.code();
    return;
  }
  res.title = LpSteppingTitle(rq);
  res.show = true;
}

void Run(const LpRequest& rq, LpResult& res) {
  LpTableau tab;
  if (Status s = BuildTableau(tab, *rq.f, *rq.b, *rq.c, rq.maximise); s != kOk) {
    res.error = s;
    res.code = s.code();
    return;
  }
  if (rq.log) StartSimplexLog(*rq.log, tab);
  int64_t k = 0;
  // Choosing a pivot and taking it each use one unit of budget. A budget of 1 shows the first
  // tableau with its pivot highlighted, 2 also takes that pivot, and 3 goes on to highlight the
  // second one.
  while (k < rq.budget) {
    const int32_t e = ChooseEntering(tab);
    if (e < 0) {
      if (rq.log) rq.log->end = StepEnd::kOptimal;
      return Finish(rq, tab, res);
    }
    const int32_t r = ChooseLeaving(tab, e);
    if (r < 0) {
      // No row limits the entering column: stepping on would choose it forever.
      res.unbounded = true;
      res.highlightRow = tab.m;
      res.highlightCol = e;
      if (rq.log) rq.log->end = StepEnd::kUnbounded, rq.log->unboundedColumn = e;
      break;
    }
    res.highlightRow = r;
    res.highlightCol = e;
    if (++k < rq.budget) {
      // The log needs these values as they were before PivotTableau overwrites them.
      const int32_t leaving = tab.basicOfRow[size_t(r)];
      const Real pivot = tab.at(r, e), rhs = tab.at(r, tab.rhs());
      PivotTableau(tab, r, e);
      if (rq.log) LogSimplexPivot(*rq.log, tab, r, e, leaving, pivot, rhs);
      ++k;
    }
    // Without an anti-cycling rule a run can go on for its whole budget.
    if (PollStop(rq.poller, int64_t(tab.m + 1) * tab.used)) break;
  }
  res.code = res.unbounded ? -1 : 0;
  FillSteppingResult(rq, tab, res);
}

}  // namespace

LpResult LinearProgram(const LpRequest& request) {
  LpResult res;
  if (Status s = CheckInputs(request); s != kOk) {
    res.error = s;
    res.code = s.code();
    return res;
  }
  try {
    Run(request, res);
  } catch (const std::bad_alloc&) {
    // Drops whatever the run had already filled in.
    res = LpResult();
    res.error = kNoMemory;
    res.code = kNoMemory.code();
  }
  if (res.error != kOk) {
    res.show = false;
    res.highlightRow = res.highlightCol = -1;
  }
  return res;
}

std::string LpFinishedTitle(const LpRequest& request, Real value) {
  std::string title = std::string(1, request.fLetter) + "*X = " + FormatReal(value, 8, 6) + " [ " +
                      Goal(request) + "; " + Relation(request);
  return title.substr(0, kTitleRoom);
}

std::string LpSteppingTitle(const LpRequest& request) {
  std::string title = Goal(request) + " " + request.fLetter + "*X [ " + Relation(request);
  return title.substr(0, kTitleRoom);
}

}  // namespace tabulo
