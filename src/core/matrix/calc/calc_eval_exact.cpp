/*
 * Computes a single operator node in exact arithmetic, with scalars as numerator over denominator
 * and matrices handled by the Exact routines. EvalExactOperator picks the routine by node type,
 * and that routine checks operand kinds, and sizes where they matter, before starting the
 * arithmetic. Division turns into multiplication by a swapped fraction or an inverse matrix. The
 * poller goes along to everything except the transpose, and a failed status is returned unchanged.
 */
#include "core/matrix/calc/calc_eval_ops.h"
#include "core/matrix/exact/exact.h"
#include "core/numbers/fraction.h"

// The operators of integer mode: scalars are fractions, matrices share one denominator.
namespace tabulo::calc_detail {
namespace {

Status SumOrDifference(Poller* poller, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  bool plus = node.type == '+';
  if (!l.HoldsMatrix() && !r.HoldsMatrix()) {
    // The result is built in locals, so the node keeps its old fraction if the work fails or is
    // stopped.
    TBigInt n, d;
    Status s =
        plus ? FracSum(poller, n, d, l.numerator, l.denominator, r.numerator, r.denominator)
             : FracDifference(poller, n, d, l.numerator, l.denominator, r.numerator, r.denominator);
    if (s != kOk) return s;
    node.numerator = std::move(n);
    node.denominator = std::move(d);
    return kOk;
  }
  if (!l.HoldsMatrix() || !r.HoldsMatrix()) return kIncompatible;
  if (l.matrix.rows != r.matrix.rows || l.matrix.cols != r.matrix.cols) return kIncompatible;
  return plus ? ExactSum(poller, node.matrix, l.matrix, r.matrix)
              : ExactDifference(poller, node.matrix, l.matrix, r.matrix);
}

Status Product(Poller* poller, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!l.HoldsMatrix() && !r.HoldsMatrix()) {
    // Both numerators come first, then both denominators: 2/3 * 5/7 passes 2, 5, 3, 7.
    return FracProduct(poller, node.numerator, node.denominator, l.numerator, r.numerator,
                       l.denominator, r.denominator);
  }
  if (!l.HoldsMatrix())
    return ExactScale(poller, node.matrix, l.numerator, l.denominator, r.matrix);
  if (!r.HoldsMatrix())
    return ExactScale(poller, node.matrix, r.numerator, r.denominator, l.matrix);
  // The inner sizes must agree: a 2x3 times a 3x4 is accepted, a 2x3 times a 2x3 is not.
  if (l.matrix.cols != r.matrix.rows) return kIncompatible;
  return ExactProduct(poller, node.matrix, l.matrix, r.matrix);
}

Status Quotient(Poller* poller, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!r.HoldsMatrix()) {
    // A fraction is zero exactly when its numerator is, so no tolerance is needed.
    if (BigIsZero(r.numerator)) return kCannotCompute;
    if (!l.HoldsMatrix()) {
      // The divisor's parts change places: (1/2) / (3/4) passes numerators 1 and 4 and
      // denominators 2 and 3, which is 4/6 or 2/3.
      return FracProduct(poller, node.numerator, node.denominator, l.numerator, r.denominator,
                         l.denominator, r.numerator);
    }
    // The same swap applies to a matrix: M / (3/4) scales M by 4/3.
    return ExactScale(poller, node.matrix, r.denominator, r.numerator, l.matrix);
  }
  const TMatData& n = r.matrix;
  // The sizes are settled before the inverse is computed, so a misfit costs no exact work.
  if (n.rows != n.cols || (l.HoldsMatrix() && l.matrix.cols != n.rows)) return kIncompatible;
  TMatData inverse;
  Status s = ExactInverse(poller, n, inverse);
  if (s != kOk) return s;
  // s / N keeps the inverse's denominator times s's, as it comes, without reducing.
  if (!l.HoldsMatrix()) {
    return ExactScale(poller, node.matrix, l.numerator, l.denominator, inverse, false);
  }
  return ExactProduct(poller, node.matrix, l.matrix, inverse);
}

Status Power(Poller* poller, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!l.HoldsMatrix() || r.HoldsMatrix() || l.matrix.rows != l.matrix.cols) {
    return kIncompatible;
  }
  // Whether the exponent is whole is not tested here; both of its parts are passed on.
  return ExactPower(poller, node.matrix, l.matrix, r.numerator, r.denominator);
}

Status Join(Poller* poller, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  // Joined matrices need equal row counts but may differ in columns: a 2x2 with a 2x1 passes, with
  // a 3x1 it does not.
  if (!l.HoldsMatrix() || !r.HoldsMatrix() || l.matrix.rows != r.matrix.rows) {
    return kIncompatible;
  }
  return ExactJoin(poller, node.matrix, l.matrix, r.matrix);
}

}  // namespace

Status EvalExactOperator(const CalcEnv& env, TCalcNode& node) {
  Poller* poller = env.poller;
  const TCalcNode& r = *node.right;
  // This must precede the dereference of node.left, which a transpose node does not use.
  if (node.type == kCalcTranspose) {
    return r.HoldsMatrix() ? ExactTranspose(node.matrix, r.matrix) : kIncompatible;
  }
  const TCalcNode& l = *node.left;
  switch (node.type) {
    case '+':
    case '-':
      return SumOrDifference(poller, node, l, r);
    case '*':
      return Product(poller, node, l, r);
    case '/':
      return Quotient(poller, node, l, r);
    case '^':
      return Power(poller, node, l, r);
    case kCalcJoin:
      return Join(poller, node, l, r);
  }
  return kOk;
}

}  // namespace tabulo::calc_detail
