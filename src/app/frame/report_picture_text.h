#pragma once
#include <string>

#include "core/analysis/poly_picture.h"

// The picture of the characteristic polynomial in words, as the console prints it: the degree,
// the real roots, the stretch of the real axis and the values shown, every twentieth point of
// the graph, the window of the complex plane and every root with its multiplicity. CP1252
// lines with CR LF ends, numbers with at most `decimals` decimals and no trailing zeros.
namespace tabulo {

std::string PolyPictureText(const PolyPicture& g, int decimals);

// "2 - 1.5i", "0 + 1i", "3" for a real root; " (multiplicidade 2)" after a multiple root.
std::string RootText(const TCplx& z, int32_t multiplicity, int decimals);

}  // namespace tabulo
