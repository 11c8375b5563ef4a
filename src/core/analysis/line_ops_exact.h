#pragma once
#include <string_view>

#include "core/analysis/line_ops.h"
#include "core/numbers/rational.h"

// The row and column operations of integer mode: the same records, with the factor an exact
// fraction, on an integer matrix whose entries are read as reduced fractions.
namespace tabulo {

// Reads a factor field exactly ("3", "-2/3", "0.25"): kOk, kInconsistent, kNoMemory.
Status ReadExactFactor(std::string_view text, Rational& factor);

// Changes the integer matrix m by op (its TCplx factor unused) with `factor`. kOutOfRange with m
// unchanged for an index outside m; kDivisionByZero for a multiplication by 0; kNoMemory.
Status PerformExactLineOp(TMatData& m, const TLineOp& op, const Rational& factor);

// The factor that undoes op's factor: its reciprocal for a multiplication, its negative for an
// addition (a swap undoes itself).
Rational UndoingFactor(const TLineOp& op, const Rational& factor);

}  // namespace tabulo
