/*
 * Turns a computed polynomial picture into lines of text. PolyPictureText starts the string with
 * the degree, then hands it to three helpers that append to it in turn, so the order of the calls
 * is the order of the lines. The helpers only read the picture, and RootText writes a root for
 * both the real-root line and the list of the plane. The lists of roots and of multiplicities are
 * read with one index, as are the graph's points and values, so each pair must have matching
 * lengths.
 */
#include "app/frame/report_picture_text.h"

#include <cmath>

#include "app/frame/geometry_text.h"
#include "app/message_table.h"
#include "core/analysis/report.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

constexpr const char* kCrLf = "\r\n";
// Every this many steps of the graph one point is printed.
constexpr int kPrintedStep = 20;

std::string Range(Real low, Real high, int decimals) {
  return ShortNumber(low, decimals) + MessageTable(msg::kPictureUpTo) + ShortNumber(high, decimals);
}

void AddRealRoots(const PolyPicture& g, int decimals, std::string& text) {
  if (g.realRoots.empty()) {
    text += MessageTable(msg::kPictureNoRealRoot) + kCrLf;
    return;
  }
  text += MessageTable(msg::kPictureRealRoots);
  // Each real root is passed as a complex number with imaginary part 0, so RootText writes no "i"
  // part. The comma goes before each root but the first.
  for (size_t k = 0; k < g.realRoots.size(); ++k)
    text += (k ? ", " : "") + RootText({g.realRoots[k], 0}, g.realMultiplicities[k], decimals);
  text += kCrLf;
}

void AddGraph(const PolyPicture& g, int decimals, std::string& text) {
  text += MessageTable(msg::kPictureGraph) + "[" + ShortNumber(g.left, decimals) + ", " +
          ShortNumber(g.right, decimals) + "]" + MessageTable(msg::kPictureValuesFrom) +
          Range(g.low, g.high, decimals) + kCrLf;
  text += MessageTable(msg::kPictureSamples) + kCrLf;
  // The points are taken at indexes 0, 20, 40 and so on. With 41 points the last one, index 40, is
  // printed; with 50 points the last printed is still index 40.
  for (size_t k = 0; k < g.xs.size(); k += kPrintedStep)
    text += "  p(" + ShortNumber(g.xs[k], decimals) + ") = " + ShortNumber(g.values[k], decimals) +
            kCrLf;
}

void AddPlane(const PolyPicture& g, int decimals, std::string& text) {
  text += MessageTable(msg::kPicturePlaneFrom) + Range(g.reLow, g.reHigh, decimals) +
          MessageTable(msg::kPictureImaginaryFrom) + Range(g.imLow, g.imHigh, decimals) + kCrLf;
  text += MessageTable(msg::kPicturePlaneRoots) + kCrLf;
  for (size_t k = 0; k < g.poly.roots.size(); ++k)
    text += "  " + RootText(g.poly.roots[k], g.poly.multiplicities[k], decimals) + kCrLf;
  AppendUnconfirmedLine(g.poly.unconfirmed, text);
}

}  // namespace

std::string RootText(const TCplx& z, int32_t multiplicity, int decimals) {
  std::string text = ShortNumber(z.re, decimals);
  // The sign goes into the separator and the number is written without it: an imaginary part of
  // -1.5 gives " - " and then "1.5". The real part is written even when it is 0.
  if (z.im != 0) text += (z.im < 0 ? " - " : " + ") + ShortNumber(std::fabs(z.im), decimals) + "i";
  // The message brings the opening parenthesis and the code adds the closing one, so the two must
  // be changed together.
  if (multiplicity > 1)
    text += MessageTable(msg::kPictureMultiplicity) + std::to_string(multiplicity) + ")";
  return text;
}

std::string PolyPictureText(const PolyPicture& g, int decimals) {
  std::string text =
      MessageTable(msg::kPictureDegree) + std::to_string(PolyDegree(g.poly.coefficients)) + kCrLf;
  AddRealRoots(g, decimals, text);
  AddGraph(g, decimals, text);
  AddPlane(g, decimals, text);
  return text;
}

}  // namespace tabulo
