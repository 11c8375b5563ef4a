/*
 * Checks that each token of a formula may stand between its neighbours, and writes out the
 * multiplications that the text leaves implied. CheckSyntax walks the tokens once, asks Passes
 * about each with its left and right neighbour, and replaces the caller's list only when all of
 * them pass.
 */
#include "core/formula/formula_tokens.h"

namespace tabulo {
namespace {

using K = FmlaClasses;

bool EndsValue(FmlaCode c) {
  return c == opOperand || c == ')' || IsLetterCode(c);
}

bool StartsImpliedFactor(FmlaCode c, const FmlaClasses& k) {
  return c == opOperand || c == '(' || IsLetterCode(c) || K::In(k.unaryFuncs, c);
}

bool ClosesOrOperates(FmlaCode c, const FmlaClasses& k) {
  return c == opEdge || c == ')' || K::In(k.infixOps, c);
}

// Accepts a token when one of the patterns below fits it and both neighbours; a code that fits
// none is refused. A unary function needs "(" right after it.
bool Passes(FmlaCode cur, FmlaCode prev, FmlaCode next, const FmlaClasses& k) {
  if (cur == '(' && (K::In(k.unaryFuncs, prev) || K::In(k.operandLeft, prev)) &&
      K::In(k.operandStart, next))
    return true;
  if (cur == ')' && EndsValue(prev) && ClosesOrOperates(next, k)) return true;
  if ((cur == opOperand || IsLetterCode(cur)) && K::In(k.operandLeft, prev) &&
      ClosesOrOperates(next, k))
    return true;
  if (K::In(k.infixOps, cur) && EndsValue(prev) && K::In(k.operandStart, next)) return true;
  if (cur == opNeg && (prev == opOperand || IsLetterCode(prev) || K::In(k.operandLeft, prev)) &&
      K::In(k.operandStart, next))
    return true;
  return K::In(k.unaryFuncs, cur) && K::In(k.operandLeft, prev) && next == '(';
}

}  // namespace

// Builds the checked list in one pass; an implied "*" is checked in its turn like any token.
Status CheckSyntax(std::vector<FmlaToken>& tokens, const FmlaClasses& k) {
  std::vector<FmlaToken> out;
  // At most one "*" follows each token, so twice the size is enough.
  out.reserve(tokens.size() * 2);
  FmlaToken star;
  star.code = '*';
  for (size_t i = 0; i < tokens.size(); ++i) {
    FmlaCode cur = tokens[i].code;
    // Read from out, not tokens, so that a "*" just inserted counts as the left neighbour. opEdge
    // stands in beyond either end.
    FmlaCode prev = out.empty() ? FmlaCode(opEdge) : out.back().code;
    FmlaCode next = i + 1 < tokens.size() ? tokens[i + 1].code : FmlaCode(opEdge);
    // In 2(3) the 2 ends a value and "(" can start a factor, so the 2 is checked as if "*" came
    // next, and "(" then sees "*" before it: the list becomes 2*(3).
    bool implied = EndsValue(cur) && StartsImpliedFactor(next, k);
    if (!Passes(cur, prev, implied ? FmlaCode('*') : next, k)) return kInconsistent;
    out.push_back(tokens[i]);
    if (implied) out.push_back(star);  // passes: a value before it, an operand start after it
  }
  tokens = std::move(out);
  return kOk;
}

}  // namespace tabulo
