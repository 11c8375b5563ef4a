#pragma once
#include "core/formula/formula_functions.h"
#include "core/formula/formula_math.h"

// Shared by the function library's files: the circular and hyperbolic functions, which other
// functions are built from, in both modes.
namespace tabulo::fmla {

bool Sin(bool complex, TCplx x, TCplx& out);
bool Cos(bool complex, TCplx x, TCplx& out);
bool Tan(bool complex, TCplx x, TCplx& out);
bool Sinh(bool complex, TCplx x, TCplx& out);
bool Cosh(bool complex, TCplx x, TCplx& out);
bool Tanh(bool complex, TCplx x, TCplx& out);
bool ArcSin(bool complex, TCplx x, TCplx& out);
bool ArcCos(bool complex, TCplx x, TCplx& out);
bool ArcTan(bool complex, TCplx x, TCplx& out);
bool ArcCot(bool complex, TCplx x, TCplx& out);

// Registers the library's functions into the table indexed by code.
void AddElementaryFunctions(FmlaFunction* table);
void AddInverseFunctions(FmlaFunction* table);
void AddOtherFunctions(FmlaFunction* table);

}  // namespace tabulo::fmla
