/*
 * Fills the character class tables from fixed code lists, then derives the wider classes from the
 * narrower ones. The order of the steps matters, because a derived table is a copy or a union of
 * those filled before it.
 */
#include "core/formula/char_classes.h"

namespace tabulo {

FmlaClasses BuildFmlaClasses() {
  FmlaClasses k;
  for (int c = 64; c <= 90; ++c) k.letter[c] = true;
  for (int c : {151, 152, 158, 159, 191, 215}) k.pairFuncs[c] = true;
  for (int c : {153, 154, 180, 181, 182, 183, 190, 193, 194, 208, 209}) k.chainFuncs[c] = true;
  for (int c : {42, 43, 45, 47, 94, 124, 161, 162, 220, 221}) k.infixOps[c] = true;
  for (int c = 0; c < 256; ++c) {
    if (k.pairFuncs[c] || k.chainFuncs[c]) k.infixOps[c] = true;
  }
  // Copied only after the pair and chain functions have joined infixOps; copied earlier,
  // operandLeft would lack them.
  k.operandLeft = k.infixOps;
  for (int c : {7, 40, 146}) k.operandLeft[c] = true;
  for (int c = 128; c < 256; ++c) {
    bool excluded =
        c == 161 || c == 162 || c == 220 || c == 221 || k.pairFuncs[c] || k.chainFuncs[c];
    k.unaryFuncs[c] = !excluded;
  }
  k.operandStart = k.unaryFuncs;
  for (int c = 64; c <= 90; ++c) k.operandStart[c] = true;
  for (int c : {35, 40}) k.operandStart[c] = true;
  for (int c = 0; c < 256; ++c) {
    k.formulaChars[c] = k.letter[c] || k.infixOps[c] || k.unaryFuncs[c] || (c >= '0' && c <= '9');
  }
  for (int c : {'!', '(', ')', ',', '.'}) k.formulaChars[c] = true;
  return k;
}

}  // namespace tabulo
