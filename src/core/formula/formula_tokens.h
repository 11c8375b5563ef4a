#pragma once
#include <string>
#include <vector>

#include "core/formula/char_classes.h"
#include "core/status.h"

// The middle stages of a parse cut the rewritten text into tokens, one per byte, and rewrite the
// token list until it is a checked sequence of operands and operators ready for the tree.
namespace tabulo {

// Tokens of the text of RewriteFormulaText, then, in order: operands, factorials, commas and
// the syntax check. Statuses: kOk, kNothingToDo (nothing left),
// kNotUnderstood (a byte no formula holds, a leading "!", a misplaced comma),
// kCannotCompute (three or more arguments to a two-argument function), kInconsistent (syntax).
Status TokenizeFormula(const std::string& text, const FmlaClasses& classes,
                       std::vector<FmlaToken>& out);

// Named constants and runs of digits and points become operands.
std::vector<FmlaToken> ReadOperands(const std::vector<FmlaToken>& in);
// x! becomes FACT(x), (...)! becomes FACT(...). kOk or kNotUnderstood.
Status RewriteFactorials(std::vector<FmlaToken>& tokens);
// f(a,b,c) becomes (a f b f c). kOk, kNotUnderstood or kCannotCompute.
Status RewriteCommas(std::vector<FmlaToken>& tokens, const FmlaClasses& classes);
// Inserts the implied products and checks every token against its neighbours.
// kOk or kInconsistent.
Status CheckSyntax(std::vector<FmlaToken>& tokens, const FmlaClasses& classes);

// The values of the named constants.
Real FmlaPi();   // pi rounded to double precision
Real FmlaDeg();  // pi / 180 rounded to double precision
Real FmlaPhi();  // the golden ratio in extended precision

}  // namespace tabulo
