/*
 * Computes one operator node of an integer-mode calculation from operands that already hold their
 * values. EvalExactOperator sends infix operators to a helper, which sorts out which operands are
 * matrices, then hands the work to the fraction or matrix routines and passes their status on. A
 * result goes into the node's numerator and denominator when it is a number, into its matrix
 * otherwise.
 */
#include "core/matrix/calc_eval_ops.h"
#include "core/matrix/exact.h"
#include "core/numbers/fraction.h"

// The operators of integer mode: scalars are fractions, matrices share one denominator.
namespace tabulo::calc_detail {
namespace {

Status SumOrDifference(Poller* frame, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  bool plus = node.type == '+';
  if (!l.HoldsMatrix() && !r.HoldsMatrix()) {
    TBigInt n, d;
    Status s =
        plus ? FracSum(frame, n, d, l.numerator, l.denominator, r.numerator, r.denominator)
             : FracDifference(frame, n, d, l.numerator, l.denominator, r.numerator, r.denominator);
    if (s != kOk) return s;
    node.numerator = std::move(n);
    node.denominator = std::move(d);
    return kOk;
  }
  // A number is not spread over a matrix: M + 1 gives kIncompatible.
  if (!l.HoldsMatrix() || !r.HoldsMatrix()) return kIncompatible;
  if (l.matrix.rows != r.matrix.rows || l.matrix.cols != r.matrix.cols) return kIncompatible;
  return plus ? ExactSum(frame, node.matrix, l.matrix, r.matrix)
              : ExactDifference(frame, node.matrix, l.matrix, r.matrix);
}

Status Product(Poller* frame, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!l.HoldsMatrix() && !r.HoldsMatrix()) {
    return FracProduct(frame, node.numerator, node.denominator, l.numerator, r.numerator,
                       l.denominator, r.denominator);
  }
  // A number on either side scales the matrix, so 2*M and M*2 take the same path.
  if (!l.HoldsMatrix()) return ExactScale(frame, node.matrix, l.numerator, l.denominator, r.matrix);
  if (!r.HoldsMatrix()) return ExactScale(frame, node.matrix, r.numerator, r.denominator, l.matrix);
  if (l.matrix.cols != r.matrix.rows) return kIncompatible;
  return ExactProduct(frame, node.matrix, l.matrix, r.matrix);
}

Status Quotient(Poller* frame, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!r.HoldsMatrix()) {
    if (BigIsZero(r.numerator)) return kCannotCompute;
    if (!l.HoldsMatrix()) {
      return FracProduct(frame, node.numerator, node.denominator, l.numerator, r.denominator,
                         l.denominator, r.numerator);
    }
    // Dividing by 2/3 scales by 3/2; r's numerator was found non-zero above, so it can serve as a
    // denominator.
    return ExactScale(frame, node.matrix, r.denominator, r.numerator, l.matrix);
  }
  const TMatData& n = r.matrix;
  // A / N is A times the inverse of N, so N must be square with as many rows as A has columns. A
  // singular N ends in kDivisionByZero from ExactInverse.
  if (n.rows != n.cols || (l.HoldsMatrix() && l.matrix.cols != n.rows)) return kIncompatible;
  TMatData inverse;
  Status s = ExactInverse(frame, n, inverse);
  if (s != kOk) return s;
  // s / N keeps the inverse's denominator times s's, as it comes, without reducing.
  if (!l.HoldsMatrix()) {
    // With the 1 x 1 matrix N = 4, 2 / N scales the inverse 1/4 by 2 and stays 2/4.
    return ExactScale(frame, node.matrix, l.numerator, l.denominator, inverse, false);
  }
  return ExactProduct(frame, node.matrix, l.matrix, inverse);
}

Status Power(Poller* frame, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  // The base must be a square matrix, so 2^3 gives kIncompatible here. ExactPower judges the
  // exponent: M^(1/2) gives kIntegerExpected.
  if (!l.HoldsMatrix() || r.HoldsMatrix() || l.matrix.rows != l.matrix.cols) {
    return kIncompatible;
  }
  return ExactPower(frame, node.matrix, l.matrix, r.numerator, r.denominator);
}

Status Join(Poller* frame, TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!l.HoldsMatrix() || !r.HoldsMatrix() || l.matrix.rows != r.matrix.rows) {
    return kIncompatible;
  }
  return ExactJoin(frame, node.matrix, l.matrix, r.matrix);
}

}  // namespace

Status EvalExactOperator(const CalcEnv& env, TCalcNode& node) {
  Poller* frame = env.poller;
  // The node must have a right operand, and a left one too unless it is a transpose, which is a
  // prefix code.
  const TCalcNode& r = *node.right;
  if (node.type == kCalcTranspose) {
    return r.HoldsMatrix() ? ExactTranspose(node.matrix, r.matrix) : kIncompatible;
  }
  const TCalcNode& l = *node.left;
  switch (node.type) {
    case '+':
    case '-':
      return SumOrDifference(frame, node, l, r);
    case '*':
      return Product(frame, node, l, r);
    case '/':
      return Quotient(frame, node, l, r);
    case '^':
      return Power(frame, node, l, r);
    case kCalcJoin:
      return Join(frame, node, l, r);
  }
  return kOk;
}

}  // namespace tabulo::calc_detail
