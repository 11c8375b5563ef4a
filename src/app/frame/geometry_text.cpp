/*
 * Turns the facts of an analysed 2 x 2 or 3 x 3 matrix into the report text. GeometryText sets the
 * order: determinant, then collapse or orientation, invariant directions, planes, and the images
 * of the basis vectors. The Add helpers append whole lines to one shared string, while the other
 * functions return fragments. Numbers go through ShortNumber, and the choice to drop a term or a
 * coefficient of 1 is made on its rounded text, so an equation agrees with the digits it shows.
 */
#include "app/frame/geometry_text.h"

#include <cmath>

#include "app/message_table.h"
#include "core/numbers/number_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr const char* kCrLf = "\r\n";

// "2x", "-y", "0.5z"; empty for a zero coefficient. `first` leaves out a leading "+".
std::string Term(Real c, const char* name, int decimals, bool first) {
  // The size is rounded without its sign and then compared as text: with 2 decimals, 0.001 drops
  // out and 0.999 is written as a bare name.
  std::string number = ShortNumber(std::fabs(c), decimals);
  if (number == "0") return "";
  std::string sign = c < 0 ? (first ? "-" : " - ") : (first ? "" : " + ");
  return sign + (number == "1" ? "" : number) + name;
}

std::string Form(const GeoVector& coefficients, int decimals) {
  static const char* const names[] = {"x", "y", "z"};
  std::string text;
  // An empty text marks the first term, even after dropped ones: (0, -1, 2) gives "-y + 2z". There
  // are three names, so at most three coefficients may come in.
  for (size_t k = 0; k < coefficients.size(); ++k)
    text += Term(coefficients[k], names[k], decimals, text.empty());
  return text.empty() ? "0" : text;
}

void AddLines(const MatrixGeometry& g, int decimals, std::string& text) {
  // Here each direction is kept, so one line with the common factor replaces the list.
  if (g.everyDirection) {
    text += MessageTable(msg::kGeometryEveryDirection) + ShortNumber(g.scalar, decimals) + kCrLf;
    return;
  }
  // A 3 x 3 matrix may have no separate line and still have a plane full of eigenvectors. It must
  // not be told that it has no real direction; AddPlanes lists that plane.
  if (g.lines.empty() && !(g.n == 3 && !g.planes.empty() && g.planes[0].everyDirection)) {
    text += MessageTable(msg::kGeometryNoRealDirection) + kCrLf;
    return;
  }
  text += MessageTable(msg::kGeometryDirections) + kCrLf;
  for (const InvariantLine& l : g.lines)
    text += "  " + VectorText(l.direction, decimals) + MessageTable(msg::kGeometryEigenvalue) +
            ShortNumber(l.eigenvalue, decimals) + kCrLf;
}

void AddPlanes(const MatrixGeometry& g, int decimals, std::string& text) {
  if (g.n != 3 || g.planes.empty()) return;
  text += MessageTable(msg::kGeometryPlanes) + kCrLf;
  for (const InvariantPlane& p : g.planes) {
    text += "  " + PlaneEquation(p.normal, decimals);
    if (p.everyDirection)
      text += MessageTable(msg::kGeometryEigenspacePlane) + ShortNumber(p.eigenvalue, decimals);
    // The eigenvalue pair is written as re ± im i; \xb1 is the plus-minus sign in CP1252.
    if (p.rotation)
      text += MessageTable(msg::kGeometryRotationPlane) + ShortNumber(p.re, decimals) + " \xb1 " +
              ShortNumber(p.im, decimals) + "i";
    text += kCrLf;
  }
}

// Called only when the rank is below n. Once rank 0 is handled, a 2 x 2 matrix can only have rank
// 1, and a 3 x 3 matrix rank 2 (a plane) or 1 (a line).
void AddCollapse(const MatrixGeometry& g, int decimals, std::string& text) {
  if (g.rank == 0) {
    text += MessageTable(g.n == 2 ? msg::kGeometryPlaneOntoOrigin : msg::kGeometrySpaceOntoOrigin);
  } else if (g.n == 2) {
    text += MessageTable(msg::kGeometryPlaneOntoLine) + LineEquation(g.imageDirection, decimals);
  } else if (g.rank == 2) {
    text += MessageTable(msg::kGeometrySpaceOntoPlane) + PlaneEquation(g.imageNormal, decimals);
  } else {
    text += MessageTable(msg::kGeometrySpaceOntoLine) + VectorText(g.imageDirection, decimals);
  }
  text += kCrLf;
}

}  // namespace

std::string ShortNumber(Real x, int decimals) {
  std::string s = FormatReal(x, 0, decimals);
  // Zeros are dropped only after a decimal point, so "100" stays whole. With 2 decimals, "3.00"
  // becomes "3", and -0.001 goes from "-0.00" through "-0" to "0".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string VectorText(const GeoVector& v, int decimals) {
  std::string text = "(";
  for (size_t k = 0; k < v.size(); ++k) text += (k ? ", " : "") + ShortNumber(v[k], decimals);
  return text + ")";
}

std::string LineEquation(const GeoVector& d, int decimals) {
  // Along (dx, dy) the line is dy x - dx y = 0; written as y = (dy / dx) x unless it is upright.
  if (ShortNumber(d[0], decimals) == "0") return "x = 0";
  // A d[0] that rounds to zero has already returned, so the division is defined. (1, 2) gives "y =
  // 2x"; (2, 0) gives an empty term and so "y = 0".
  std::string slope = Term(d[1] / d[0], "x", decimals, true);
  return "y = " + (slope.empty() ? std::string("0") : slope);
}

std::string PlaneEquation(const GeoVector& n, int decimals) {
  return Form(n, decimals) + " = 0";
}

std::string GeometryText(const MatrixGeometry& g, int decimals) {
  std::string text = MessageTable(g.n == 2 ? msg::kGeometryArea : msg::kGeometryVolume) +
                     ShortNumber(g.det, decimals) + kCrLf;
  // The rank decides, not the determinant, so the sign of det is read only for a matrix of full
  // rank.
  if (g.rank < g.n)
    AddCollapse(g, decimals, text);
  else
    text += MessageTable(g.det > 0 ? msg::kGeometryOrientationKept
                                   : msg::kGeometryOrientationReversed) +
            kCrLf;
  AddLines(g, decimals, text);
  AddPlanes(g, decimals, text);
  text += MessageTable(msg::kGeometryBasisImages);
  for (size_t j = 0; j < g.columns.size(); ++j)
    text +=
        (j ? ", e" : " e") + std::to_string(j + 1) + " -> " + VectorText(g.columns[j], decimals);
  return text + kCrLf;
}

}  // namespace tabulo
