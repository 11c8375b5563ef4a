#pragma once
#include <string>

#include "core/analysis/geometry.h"

// The geometry of a small matrix in words, as the console prints it and the geometry window
// shows it beside the picture: CP1252 lines with CR LF ends, numbers with at most `decimals`
// decimals and no trailing zeros.
namespace tabulo {

std::string GeometryText(const MatrixGeometry& g, int decimals);

// A number as the geometry texts write it: rounded to `decimals`, trailing zeros dropped, never
// "-0".
std::string ShortNumber(Real x, int decimals);
// "(1, 2)" or "(1, -0.5, 3)".
std::string VectorText(const GeoVector& v, int decimals);
// The equation of the line through the origin along d in the plane ("y = 2x", "x = 0"), or of
// the plane through the origin with normal n in space ("x - 2y + z = 0").
std::string LineEquation(const GeoVector& d, int decimals);
std::string PlaneEquation(const GeoVector& n, int decimals);

}  // namespace tabulo
