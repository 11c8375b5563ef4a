/*
 * Computes a single operator node in real or complex arithmetic from children that already hold
 * their values. EvalComplexOperator picks the routine by node type, and the routine then chooses
 * by which operands hold matrices, writing to node.value or node.matrix. Division by a matrix is
 * multiplication by its inverse. The children are only read; the caller must have checked that
 * they exist.
 */
#include "core/matrix/calc/calc_eval_ops.h"
#include "core/matrix/real/elimination.h"
#include "core/matrix/real/mat_ops.h"

// The operators of real and complex mode.
namespace tabulo::calc_detail {
namespace {

// out = the inverse of the square matrix n: kOk, kDivisionByZero when n is singular, kNoMemory,
// kStopped when the poller stops it.
Status Inverse(TMatData& out, const TMatData& n, Poller* poller) {
  // The inverse is built in a local, so out changes only on success.
  TMatData inv;
  Status s = MakeMatrix(inv, n.kind, n.rows, n.cols);
  if (s != kOk) return s;
  TCplx det;
  s = InvertMatrix(n.entries.data(), n.rows, inv.entries.data(), det, poller);
  if (s == kOk) out = std::move(inv);
  return s;
}

Status SumOrDifference(TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  bool plus = node.type == '+';
  if (!l.HoldsMatrix() && !r.HoldsMatrix()) {
    node.value = plus ? CplxAdd(l.value, r.value) : CplxSub(l.value, r.value);
    return kOk;
  }
  if (!l.HoldsMatrix() || !r.HoldsMatrix()) return kIncompatible;
  return plus ? MatSum(node.matrix, l.matrix, r.matrix)
              : MatDifference(node.matrix, l.matrix, r.matrix);
}

Status Product(TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!l.HoldsMatrix() && !r.HoldsMatrix()) {
    node.value = CplxMul(l.value, r.value);
    return kOk;
  }
  if (!l.HoldsMatrix()) return MatScale(node.matrix, l.value, r.matrix);
  if (!r.HoldsMatrix()) return MatScale(node.matrix, r.value, l.matrix);
  Status s = MatProduct(node.matrix, l.matrix, r.matrix);
  return s == errRange ? kOk : s;  // an overflowing product is still a result
}

Status Quotient(TCalcNode& node, const TCalcNode& l, const TCalcNode& r, Poller* poller) {
  if (!r.HoldsMatrix()) {
    // The divisor is compared with a tolerance, so a tiny one is refused just like an exact zero.
    if (CplxTaxi(r.value) < ZeroTol) return kCannotCompute;
    if (!l.HoldsMatrix()) return CplxDiv(l.value, r.value, node.value) ? kOk : kCannotCompute;
    TCplx reciprocal;
    if (!CplxDiv(CplxOne, r.value, reciprocal)) return kCannotCompute;
    // Dividing by a scalar scales by its reciprocal: M / 4 multiplies the entries by 0.25.
    return MatScale(node.matrix, reciprocal, l.matrix);
  }
  const TMatData& n = r.matrix;
  // A scalar over N needs only a square N; a matrix over N must also have as many columns as N has
  // rows. A 2x3 over a 3x3 passes, a 2x3 over a 2x2 does not.
  if (n.rows != n.cols || (l.HoldsMatrix() && l.matrix.cols != n.rows)) return kIncompatible;
  TMatData inverse;
  Status s = Inverse(inverse, n, poller);
  if (s != kOk) return s;
  if (!l.HoldsMatrix()) return MatScale(node.matrix, l.value, inverse);
  // The inverse stands on the right because matrix products do not commute.
  s = MatProduct(node.matrix, l.matrix, inverse);
  return s == errRange ? kOk : s;
}

Status Power(TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  // Only a square matrix raised to a scalar is accepted, so a scalar base fails even with a scalar
  // exponent.
  if (!l.HoldsMatrix() || r.HoldsMatrix() || l.matrix.rows != l.matrix.cols) {
    return kIncompatible;
  }
  return MatPower(node.matrix, l.matrix, r.value);
}

Status Join(TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!l.HoldsMatrix() || !r.HoldsMatrix()) return kIncompatible;
  return MatJoin(node.matrix, l.matrix, r.matrix);
}

}  // namespace

Status EvalComplexOperator(const CalcEnv& env, TCalcNode& node) {
  const TCalcNode& r = *node.right;
  // Transpose is a prefix operator without a left child, so it must be handled before node.left is
  // dereferenced.
  if (node.type == kCalcTranspose) {
    return r.HoldsMatrix() ? MatTranspose(node.matrix, r.matrix) : kIncompatible;
  }
  const TCalcNode& l = *node.left;
  switch (node.type) {
    case '+':
    case '-':
      return SumOrDifference(node, l, r);
    case '*':
      return Product(node, l, r);
    case '/':
      return Quotient(node, l, r, env.poller);
    case '^':
      return Power(node, l, r);
    case kCalcJoin:
      return Join(node, l, r);
  }
  return kOk;
}

}  // namespace tabulo::calc_detail
