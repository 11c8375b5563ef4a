/*
 * Cuts the rewritten formula text into a checked token list. The list starts with one token per
 * byte and then goes through the operand, factorial, comma and syntax stages, each reading what
 * the one before it produced. The first stage to fail ends the run with its status, and the
 * caller's list is replaced only at the end.
 */
#include "core/formula/formula_tokens.h"

#include <cmath>

#include "core/numbers/real.h"

namespace tabulo {
namespace {

bool IsNumberChar(FmlaCode c) {
  return c == '.' || (c >= '0' && c <= '9');
}

bool ConstantValue(FmlaCode code, Real& value) {
  switch (code) {
    case kwPi:
      value = FmlaPi();
      return true;
    case kwPhi:
      value = FmlaPhi();
      return true;
    case kwPinf:
      value = ExpArgLimit;
      return true;
    case kwNinf:
      value = -ExpArgLimit;
      return true;
    case kwDeg:
      value = FmlaDeg();
      return true;
    default:
      return false;
  }
}

FmlaToken Operand(Real value) {
  FmlaToken t;
  t.code = opOperand;
  t.value = {value, 0};
  return t;
}

}  // namespace

Real FmlaPi() {
  return static_cast<Real>(3.141592653589793);
}
Real FmlaDeg() {
  return static_cast<Real>(0.017453292519943295);
}
Real FmlaPhi() {
  static const Real phi = (1 + std::sqrt(5.0L)) / 2;
  return phi;
}

std::vector<FmlaToken> ReadOperands(const std::vector<FmlaToken>& in) {
  std::vector<FmlaToken> out;
  out.reserve(in.size());
  std::string literal;
  for (size_t i = 0; i < in.size();) {
    Real value = 0;
    if (ConstantValue(in[i].code, value)) {
      out.push_back(Operand(value));
      ++i;
    } else if (IsNumberChar(in[i].code)) {
      // The run's characters are gathered first and converted together: "2.5X" gives one operand
      // 2.5 and leaves X as its own token.
      literal.clear();
      while (i < in.size() && IsNumberChar(in[i].code)) literal += static_cast<char>(in[i++].code);
      out.push_back(Operand(ParseReal(literal)));
    } else {
      out.push_back(in[i++]);
    }
  }
  return out;
}

Status TokenizeFormula(const std::string& text, const FmlaClasses& classes,
                       std::vector<FmlaToken>& out) {
  if (text.empty()) return kNothingToDo;
  std::vector<FmlaToken> tokens(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Codes above 127 are negative where char is signed and would index before the table without
    // the cast.
    FmlaCode c = static_cast<unsigned char>(text[i]);
    if (!classes.formulaChars[c]) return kNotUnderstood;
    tokens[i].code = c;
  }
  // Numbers must be whole before factorials are rewritten, or the "!" of "12!" would find only the
  // digit 2 before it.
  tokens = ReadOperands(tokens);
  if (Status st = RewriteFactorials(tokens)) return st;
  if (Status st = RewriteCommas(tokens, classes)) return st;
  if (Status st = CheckSyntax(tokens, classes)) return st;
  out = std::move(tokens);
  return kOk;
}

}  // namespace tabulo
