#include "core/matrix/entry_text.h"

#include "core/matrix/calc_parse.h"
#include "core/matrix/calc_scalar.h"

namespace tabulo {

Status EvalEntryText(TCplx zValue, std::string_view text, TCplx& out) {
  std::unique_ptr<TCalcNode> tree;
  Status s = ParseCalc(text, false, tree);
  if (s == kOk) s = ReplaceLetterI(*tree);
  if (s == kOk) s = EvalScalarStatus(zValue, *tree);
  if (s != kOk) return s;
  out = tree->value;
  return kOk;
}

Status EvalDialogScalar(const CalcLookup& lookup, std::string_view text, TCplx& out) {
  std::unique_ptr<TCalcNode> tree;
  Status s = ParseCalc(text, false, tree);
  if (s == kOk) s = ReplaceLetterI(*tree);
  if (s == kOk) s = EvalCalc(CalcEnv{lookup, false, nullptr}, *tree);
  if (s != kOk) return s;
  out = tree->HoldsMatrix() ? CplxZero : tree->value;
  return kOk;
}

}  // namespace tabulo
