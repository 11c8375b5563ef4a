#pragma once
#include <functional>

#include "core/matrix/calc/calc_node.h"
#include "core/numbers/poller.h"

namespace tabulo {

// The matrix of a letter ('A' to 'Z') in the active mode's workspace, or null when the letter
// holds none. The evaluator only reads through the pointer and copies what it uses.
using CalcLookup = std::function<const TMatData*(char letter)>;

// What a calculation is evaluated against.
struct CalcEnv {
  CalcLookup lookup;
  bool integer = false;      // integer mode: exact scalars and mkInteger matrices
  Poller* poller = nullptr;  // polled by long work (exact work, inverses); may be null
};

// Evaluates a tree from ParseCalc (parsed with the same integer flag), operands before their
// operator and left before right; the first failure decides the status. On kOk the root holds
// a scalar or a matrix; intermediate values are released on the way. Statuses: kNotFound (a
// letter without a matrix of this mode), kIncompatible (operand kinds or sizes that do not fit,
// a power of a scalar, a transpose of a scalar), kCannotCompute (division by a zero scalar),
// kDivisionByZero (a singular matrix inverted), kIntegerExpected (a matrix power with a
// fractional exponent), kOutOfRange (an integer-mode exponent of more than eight digits),
// errRange (a real or complex power passing ExpArgLimit), kNoMemory, and kStopped when long
// exact work was stopped from the keyboard. A product whose entries overflow is no failure.
// Nothing outside the tree is changed. Deep trees are evaluated without recursion.
Status EvalCalc(const CalcEnv& env, TCalcNode& root);

}  // namespace tabulo
