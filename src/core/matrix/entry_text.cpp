#include "core/matrix/entry_text.h"

#include <cmath>
#include <new>

#include "core/matrix/calc/calc_parse.h"
#include "core/matrix/calc/calc_scalar.h"

namespace tabulo {
namespace {

// 1e99999 reads as infinity; an entry or a factor holds numbers only.
bool IsFinite(TCplx z) {
  return std::isfinite(z.re) && std::isfinite(z.im);
}

}  // namespace

Status EvalEntryText(TCplx zValue, std::string_view text, TCplx& out) {
  std::unique_ptr<TCalcNode> tree;
  Status s = ParseCalc(text, CalcNumbers::kScalarReal, tree);
  if (s == kOk) s = ReplaceLetterI(*tree);
  if (s == kOk) s = EvalScalarStatus(zValue, *tree);
  if (s != kOk) return s;
  if (!IsFinite(tree->value)) return kCannotCompute;
  out = tree->value;
  return kOk;
}

Status EvalExactEntryText(std::string_view text, TBigInt& numerator, TBigInt& denominator) {
  std::unique_ptr<TCalcNode> tree;
  Status s = ParseCalc(text, CalcNumbers::kScalarExact, tree);
  if (s == kOk) s = EvalExactScalar(*tree);
  if (s != kOk) return s;
  numerator = std::move(tree->numerator);
  denominator = std::move(tree->denominator);
  return kOk;
}

namespace {

// The first letter of the tree, in evaluation order, decides: a letter without a matrix is
// kNotFound, as the evaluator says; one that names a matrix makes no number, kCannotCompute.
Status CheckLetters(const CalcLookup& lookup, TCalcNode& root) {
  try {
    return VisitPostOrder(root, [&lookup](TCalcNode& node) {
      if (!IsCalcLetter(node.type)) return kOk;
      return lookup(char(node.type)) ? kCannotCompute : kNotFound;
    });
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace

Status EvalDialogScalar(const CalcLookup& lookup, std::string_view text, TCplx& out) {
  std::unique_ptr<TCalcNode> tree;
  Status s = ParseCalc(text, CalcNumbers::kScalarReal, tree);
  if (s == kOk) s = ReplaceLetterI(*tree);
  if (s == kOk) s = CheckLetters(lookup, *tree);
  if (s == kOk) s = EvalCalc(CalcEnv{lookup, false, nullptr}, *tree);
  if (s != kOk) return s;
  if (tree->HoldsMatrix() || !IsFinite(tree->value)) return kCannotCompute;
  out = tree->value;
  return kOk;
}

}  // namespace tabulo
