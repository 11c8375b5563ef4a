#include <gtest/gtest.h>

#include <vector>

#include "core/analysis/echelon_exact.h"
#include "core/analysis/line_ops_exact.h"
#include "core/analysis/rational_matrix.h"
#include "core/analysis/step_log.h"
#include "support/matrices.h"

namespace tabulo {
namespace {

std::vector<Real> AsReals(const std::vector<int32_t>& values) {
  return std::vector<Real>(values.begin(), values.end());
}

// The determinant by cofactors along the first row, exactly: the reference the bookkeeping of
// the steps must agree with.
Rational Cofactors(const RatMatrix& a) {
  if (a.rows == 1) return a.at(0, 0);
  Rational sum = 0;
  for (int32_t j = 0; j < a.cols; ++j) {
    RatMatrix minor(a.rows - 1, a.cols - 1);
    for (int32_t i = 1; i < a.rows; ++i)
      for (int32_t k = 0, c = 0; k < a.cols; ++k)
        if (k != j) minor.at(i - 1, c++) = a.at(i, k);
    const Rational term = a.at(0, j) * Cofactors(minor);
    sum = j % 2 ? sum - term : sum + term;
  }
  return sum;
}

struct Shape {
  int32_t rows, cols;
  std::vector<int32_t> values;
};

// Square, needing swaps, singular, wide and tall: the exact stepper takes the real stepper's
// steps in the same order, ends at the reduced row echelon form computed independently, and its
// bookkeeping gives the determinant.
TEST(WorkedSteps, ExactStepperFollowsTheRealOneToTheReducedForm) {
  const Shape shapes[] = {
      {3, 3, {2, 1, -1, -3, -1, 2, -2, 1, 2}}, {3, 3, {0, 2, 1, 1, 1, 0, 3, 0, 1}},
      {3, 3, {0, 0, 1, 0, 1, 0, 1, 0, 0}},     {3, 3, {1, 2, 3, 2, 4, 6, 1, 1, 1}},
      {2, 4, {0, 3, 1, 2, 4, 6, 0, 8}},        {3, 2, {0, 0, 2, 1, 4, 2}},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.rows << "x" << s.cols << " " << s.values[0]);
    const TMatData exactInput = test::IntegerMatrix(s.rows, s.cols, s.values);
    EchelonRequest exact;
    exact.matrix = &exactInput;
    StepLog exactLog;
    const EchelonResult e = ExactEchelonStep(exact, &exactLog);
    ASSERT_EQ(e.status, kOk);
    EXPECT_TRUE(e.finished);

    const TMatData realInput = test::RealMatrix(s.rows, s.cols, AsReals(s.values));
    StepLog realLog;
    EchelonLogWatcher watcher(realLog, realInput);
    EchelonRequest real;
    real.matrix = &realInput;
    real.watcher = &watcher;
    const EchelonResult r = EchelonStep(real);
    ASSERT_EQ(r.status, kOk);
    watcher.Finish(r.finished);

    ASSERT_EQ(exactLog.steps.size(), realLog.steps.size());
    for (size_t k = 0; k < exactLog.steps.size(); ++k) {
      const WorkedStep &a = exactLog.steps[k], &b = realLog.steps[k];
      EXPECT_EQ(int(a.kind), int(b.kind)) << k;
      EXPECT_EQ(a.first, b.first) << k;
      EXPECT_EQ(a.second, b.second) << k;
      EXPECT_EQ(a.row, b.row) << k;
      EXPECT_EQ(a.col, b.col) << k;
    }
    RatMatrix reference = RatFromInteger(exactInput);
    RatReduce(reference);
    const RatMatrix shown = RatFromInteger(e.display);
    EXPECT_TRUE(shown.a == reference.a);
    EXPECT_TRUE(RatFromInteger(exactLog.steps.back().after).a == reference.a);
    if (s.rows == s.cols) {
      ASSERT_EQ(exactLog.determinant.rows, 1);
      const Rational det = RatFromInteger(exactLog.determinant).at(0, 0);
      EXPECT_EQ(det, Cofactors(RatFromInteger(exactInput)));
      ASSERT_EQ(realLog.determinant.rows, 1);
      EXPECT_NEAR(double(realLog.determinant.entries[0].re), double(det.ToReal()), 1e-12);
    } else {
      EXPECT_EQ(exactLog.determinant.rows, 0);
    }
  }
}

// A click with a smaller budget logs the first steps of the whole reduction and no end.
TEST(WorkedSteps, ABudgetLogsAPrefix) {
  const TMatData input = test::IntegerMatrix(3, 3, {0, 2, 1, 1, 1, 0, 3, 0, 1});
  EchelonRequest q;
  q.matrix = &input;
  StepLog full, part;
  ASSERT_EQ(ExactEchelonStep(q, &full).status, kOk);
  q.budget = 4;  // the pivot shown, the swap, the division, one row
  const EchelonResult r = ExactEchelonStep(q, &part);
  ASSERT_EQ(r.status, kOk);
  EXPECT_FALSE(r.finished);
  EXPECT_EQ(part.end, StepEnd::kOpen);
  ASSERT_EQ(part.steps.size(), 3u);
  for (size_t k = 0; k < part.steps.size(); ++k)
    EXPECT_TRUE(RatFromInteger(part.steps[k].after).a == RatFromInteger(full.steps[k].after).a);
  EXPECT_EQ(int(part.steps[0].kind), int(StepKind::kSwap));
}

// A large matrix stepped to the end logs every step but keeps matrices only up to the log's
// bound.
TEST(WorkedSteps, ALongLogKeepsBoundedMatrices) {
  const int32_t n = 120;
  std::vector<Real> values(size_t(n) * n);
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = 0; j < n; ++j) values[size_t(i) * n + j] = i == j ? n : Real(1) / (i + j + 1);
  const TMatData input = test::RealMatrix(n, n, values);
  StepLog log;
  EchelonLogWatcher watcher(log, input);
  EchelonRequest q;
  q.matrix = &input;
  q.watcher = &watcher;
  const EchelonResult r = EchelonStep(q);
  ASSERT_EQ(r.status, kOk);
  watcher.Finish(r.finished);
  EXPECT_EQ(log.steps.size(), size_t(n) * n);  // per column: the division and n - 1 rows
  EXPECT_LE(log.storedEntries, kMaxLogEntries);
  EXPECT_EQ(log.steps.front().after.count(), int64_t(n) * n);
  EXPECT_EQ(log.steps.back().after.rows, 0);
  EXPECT_EQ(log.end, StepEnd::kReduced);
}

// [A | I] reduced: the right half is the inverse, checked by the product with A.
TEST(WorkedSteps, InverseThroughTheAugmentedMatrix) {
  const TMatData a = test::IntegerMatrix(3, 3, {2, -1, 0, -1, 2, -1, 0, -1, 2});
  const RatMatrix ra = RatFromInteger(a);
  RatMatrix id = RatIdentity(3);
  RatMatrix joined(3, 6);
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t j = 0; j < 3; ++j)
      joined.at(i, j) = ra.at(i, j), joined.at(i, j + 3) = id.at(i, j);
  const TMatData input = RatToInteger(joined);
  EchelonRequest q;
  q.matrix = &input;
  StepLog log;
  log.bar = 3;
  const EchelonResult r = ExactEchelonStep(q, &log);
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(log.end, StepEnd::kInverse);
  const RatMatrix out = RatFromInteger(r.display);
  RatMatrix inverse(3, 3);
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t j = 0; j < 3; ++j) inverse.at(i, j) = out.at(i, j + 3);
  EXPECT_TRUE(RatProduct(ra, inverse).a == id.a);
}

// Each exact operation undone by its undoing factor gives the matrix back; a zero factor is
// refused and an index outside the matrix changes nothing.
TEST(WorkedSteps, ExactOperationsUndo) {
  const TMatData start = test::IntegerMatrix(2, 3, {1, 2, 3, 4, 5, 6});
  Rational half;
  ASSERT_EQ(ReadExactFactor("-1/2", half), kOk);
  const TLineOp ops[] = {{kSwapRowsOp, 0, 1, CplxZero},
                         {kMultiplyColumnOp, 2, 0, CplxZero},
                         {kAddRowOp, 0, 1, CplxZero},
                         {kAddColumnOp, 1, 0, CplxZero}};
  for (const TLineOp& op : ops) {
    TMatData m = start;
    ASSERT_EQ(PerformExactLineOp(m, op, half), kOk);
    EXPECT_FALSE(RatFromInteger(m).a == RatFromInteger(start).a);
    ASSERT_EQ(PerformExactLineOp(m, op, UndoingFactor(op, half)), kOk);
    EXPECT_TRUE(RatFromInteger(m).a == RatFromInteger(start).a) << op.kind;
  }
  TMatData m = start;
  EXPECT_EQ(PerformExactLineOp(m, {kMultiplyRowOp, 0, 0, CplxZero}, 0), kDivisionByZero);
  EXPECT_EQ(PerformExactLineOp(m, {kAddRowOp, 0, 2, CplxZero}, 1), kOutOfRange);
  EXPECT_TRUE(RatFromInteger(m).a == RatFromInteger(start).a);
  Rational f;
  EXPECT_EQ(ReadExactFactor("x", f), kInconsistent);
}

}  // namespace
}  // namespace tabulo
