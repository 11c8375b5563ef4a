#pragma once
#include "core/formula/formula_node.h"
#include "core/numbers/poller.h"

// The operators and functions of the formula language, one short function each, found by
// code. A function of one argument reads right; operators and functions of two arguments read
// left and right (POW(n, z) has n on the left).
namespace tabulo {

struct FmlaEnv {
  bool complex = false;
  Poller* poller = nullptr;  // asked by long loops; null never stops
  bool* stopped = nullptr;   // set when the poller asked to stop
};

// Computes the value of one node from its children's values; false when it fails.
using FmlaFunction = bool (*)(const FmlaEnv& env, TCplx left, TCplx right, TCplx& out);

// The function of a code, or null for the codes the evaluator handles itself (letters, JOIN,
// SUM, PROD, ITER, operands) and for codes without a meaning (the value is then 0).
FmlaFunction FindFmlaFunction(FmlaCode code);

}  // namespace tabulo
