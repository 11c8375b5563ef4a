/*
 * Evaluates the tree of one typed number without rounding, each node holding a fraction.
 * EvalExactScalar walks the tree operands first, so EvalExactNode finds both operands' fractions
 * ready and writes its own. Fractions inside the tree may carry a negative denominator; only the
 * root's sign is put right, at the end.
 */
#include <new>
#include <utility>

#include "core/matrix/calc/calc_scalar.h"
#include "core/numbers/fraction.h"

namespace tabulo {
namespace {

// x = x^k by squaring, for k >= 0.
Status WholePower(TBigInt& x, int32_t k) {
  TBigInt result, base = x;
  BigFromInt(result, 1);
  Status s = kOk;
  while (s == kOk && k > 0) {
    if (k & 1) s = BigMul(nullptr, result, result, base);
    k >>= 1;
    // k = 5 multiplies in x, squares to x^2 and x^4, then multiplies to x^5. The square after the
    // last bit is skipped: it would go unused and could fail for size although the result fits.
    if (s == kOk && k > 0) s = BigMul(nullptr, base, base, base);
  }
  if (s == kOk) x = std::move(result);
  return s;
}

// l ^ r for a whole r: the reciprocal's power for a negative r; 0 to a negative power gives
// no number. The size of the result is checked before any product is formed.
Status Power(TCalcNode& node, const TCalcNode& l, const TCalcNode& r) {
  if (!BigIsUnit(r.denominator)) return kCannotCompute;
  int32_t k;
  if (!BigToInt(r.numerator, k)) return kOutOfRange;
  // A denominator of -1 can come from an inner power: (-1)^(-1) is held as 1/-1, so 2^((-1)^(-1))
  // gets k = -1 and ends as 1/2.
  if (r.denominator.negative()) k = -k;
  TBigInt n = l.numerator, d = l.denominator;
  if (k < 0) {
    if (BigIsZero(n)) return kCannotCompute;
    std::swap(n, d);
    k = -k;
  }
  if (BigIsZero(n)) BigFromInt(d, 1);  // 0 in lowest terms
  // 0, 1 and -1 don't grow under powers and count as no cells, so 1^99999999 passes; other values
  // are bounded by cells times k.
  auto growing = [](const TBigInt& x) { return BigIsZero(x) || BigIsUnit(x) ? 0 : x.cells(); };
  if (int64_t(growing(n) + growing(d)) * k > int64_t(TBigInt::CellLimit())) return kNoMemory;
  Status s = WholePower(n, k);
  if (s == kOk) s = WholePower(d, k);
  if (s != kOk) return s;
  node.numerator = std::move(n);
  node.denominator = std::move(d);
  return kOk;
}

Status EvalExactNode(TCalcNode& node) {
  if (node.type == kCalcNumber) return kOk;
  if (!node.left || !node.right) return kCannotCompute;  // letters and the transpose
  const TCalcNode& l = *node.left;
  const TCalcNode& r = *node.right;
  switch (node.type) {
    case '+':
      return FracSum(nullptr, node.numerator, node.denominator, l.numerator, l.denominator,
                     r.numerator, r.denominator);
    case '-':
      return FracDifference(nullptr, node.numerator, node.denominator, l.numerator, l.denominator,
                            r.numerator, r.denominator);
    case '*':
      return FracProduct(nullptr, node.numerator, node.denominator, l.numerator, r.numerator,
                         l.denominator, r.denominator);
    case '/':
      if (BigIsZero(r.numerator)) return kCannotCompute;
      return FracProduct(nullptr, node.numerator, node.denominator, l.numerator, r.denominator,
                         l.denominator, r.numerator);
    case '^':
      return Power(node, l, r);
  }
  return kCannotCompute;  // the join
}

}  // namespace

Status EvalExactScalar(TCalcNode& root) {
  try {
    Status s = VisitPostOrder(root, [](TCalcNode& node) { return EvalExactNode(node); });
    if (s != kOk) return s;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  // (-2)^(-1) arrives as 1/-2 and leaves as -1/2; a zero numerator stays unsigned.
  if (root.denominator.negative()) {
    root.denominator.set_negative(false);
    root.numerator.set_negative(!root.numerator.negative() && !BigIsZero(root.numerator));
  }
  return kOk;
}

}  // namespace tabulo
