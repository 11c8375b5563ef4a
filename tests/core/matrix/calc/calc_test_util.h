#pragma once
#include <cstdio>
#include <string>

#include "core/matrix/calc/calc_node.h"

namespace tabulo::test {

// A tree as text for comparisons: operators in parentheses, "T(x)" for a transpose, numbers as
// their value (integer mode: the numerator). Recursive, for the small trees of tests only.
inline std::string TreeText(const TCalcNode* n, bool integer = false) {
  if (!n) return "?";
  if (n->type == kCalcNumber) {
    if (integer) return BigToString(n->numerator);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%Lg", n->value.re);
    std::string s = buf;
    if (n->value.im != 0) {
      std::snprintf(buf, sizeof buf, "%+Lgi", n->value.im);
      s += buf;
    }
    return s;
  }
  if (IsCalcLetter(n->type)) return std::string(1, char(n->type));
  if (n->type == kCalcTranspose) return "T(" + TreeText(n->right.get(), integer) + ")";
  return "(" + TreeText(n->left.get(), integer) + char(n->type) +
         TreeText(n->right.get(), integer) + ")";
}

}  // namespace tabulo::test
