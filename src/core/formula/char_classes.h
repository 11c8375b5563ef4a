#pragma once
#include <array>

#include "core/formula/formula_node.h"

namespace tabulo {

// The eight character classes of the formula language, each indexed by code 0 to 255.
struct FmlaClasses {
  using Table = std::array<bool, 256>;
  Table letter{};        // "@" through "Z"
  Table pairFuncs{};     // functions of exactly two arguments
  Table chainFuncs{};    // functions of two or more arguments
  Table infixOps{};      // operators with a left and a right operand
  Table operandLeft{};   // what may stand before an operand
  Table unaryFuncs{};    // functions of one argument, unary minus included
  Table operandStart{};  // what may begin an operand
  Table formulaChars{};  // every code a token may have

  static bool In(const Table& t, FmlaCode c) { return c < 256 && t[c]; }
};

FmlaClasses BuildFmlaClasses();

}  // namespace tabulo
