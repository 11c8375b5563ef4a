#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "core/formula/formula_engine.h"

namespace tabulo::test {

// The outcome of parsing a formula and evaluating it once.
struct FormulaResult {
  Status status = kOk;
  bool ok = false;  // the evaluation's result; false when the parse failed
  TCplx value{};
};

// Parses text and, when that succeeds, evaluates the root once and releases the tree.
inline FormulaResult RunFormula(FormulaEngine& engine, std::string_view text) {
  FormulaResult r;
  r.status = engine.ParseFormula(text);
  if (r.status != kOk) return r;
  r.ok = engine.EvaluateNode(engine.Root());
  r.value = engine.Root()->value;
  engine.FreeFormulaTree(engine.Root());
  return r;
}

// The tree in prefix form: operands as numbers, letters as themselves, operators by their
// character or their code, children in brackets: "*(2,X)".
inline std::string TreeText(const FmlaNode* n) {
  if (!n) return "_";
  if (n->code == opOperand) {
    char buf[80];
    if (n->value.im == 0) {
      std::snprintf(buf, sizeof buf, "%.10Lg", n->value.re);
    } else {
      std::snprintf(buf, sizeof buf, "%.10Lg%+.10Lgi", n->value.re, n->value.im);
    }
    return buf;
  }
  std::string name = n->code < 128 ? std::string(1, char(n->code)) : std::to_string(n->code);
  if (IsLetterCode(n->code)) return name;
  std::string s = name + "(";
  if (n->left) s += TreeText(n->left) + ",";
  if (n->third) s += TreeText(n->third) + ",";
  return s + TreeText(n->right) + ")";
}

}  // namespace tabulo::test
