#include "app/frame/report_picture_text.h"

#include <cmath>

#include "app/frame/geometry_text.h"
#include "app/frame/report_picture_messages.h"
#include "app/message_table.h"
#include "core/analysis/report.h"

namespace tabulo {
namespace {

constexpr const char* kCrLf = "\r\n";
// Every this many steps of the graph one point is printed.
constexpr int kPrintedStep = 20;

std::string Range(Real low, Real high, int decimals) {
  return ShortNumber(low, decimals) + MessageTable(picture_msg::kUpTo) +
         ShortNumber(high, decimals);
}

void AddRealRoots(const PolyPicture& g, int decimals, std::string& text) {
  if (g.realRoots.empty()) {
    text += MessageTable(picture_msg::kNoRealRoot) + kCrLf;
    return;
  }
  text += MessageTable(picture_msg::kRealRoots);
  for (size_t k = 0; k < g.realRoots.size(); ++k)
    text += (k ? ", " : "") + RootText({g.realRoots[k], 0}, g.realMultiplicities[k], decimals);
  text += kCrLf;
}

void AddGraph(const PolyPicture& g, int decimals, std::string& text) {
  text += MessageTable(picture_msg::kGraph) + "[" + ShortNumber(g.left, decimals) + ", " +
          ShortNumber(g.right, decimals) + "]" + MessageTable(picture_msg::kValuesFrom) +
          Range(g.low, g.high, decimals) + kCrLf;
  text += MessageTable(picture_msg::kSamples) + kCrLf;
  for (size_t k = 0; k < g.xs.size(); k += kPrintedStep)
    text += "  p(" + ShortNumber(g.xs[k], decimals) + ") = " + ShortNumber(g.values[k], decimals) +
            kCrLf;
}

void AddPlane(const PolyPicture& g, int decimals, std::string& text) {
  text += MessageTable(picture_msg::kPlaneFrom) + Range(g.reLow, g.reHigh, decimals) +
          MessageTable(picture_msg::kImaginaryFrom) + Range(g.imLow, g.imHigh, decimals) + kCrLf;
  text += MessageTable(picture_msg::kPlaneRoots) + kCrLf;
  for (size_t k = 0; k < g.poly.roots.size(); ++k)
    text += "  " + RootText(g.poly.roots[k], g.poly.multiplicities[k], decimals) + kCrLf;
  AppendUnconfirmedLine(g.poly.unconfirmed, text);
}

}  // namespace

std::string RootText(const TCplx& z, int32_t multiplicity, int decimals) {
  std::string text = ShortNumber(z.re, decimals);
  if (z.im != 0) text += (z.im < 0 ? " - " : " + ") + ShortNumber(std::fabs(z.im), decimals) + "i";
  if (multiplicity > 1)
    text += MessageTable(picture_msg::kMultiplicity) + std::to_string(multiplicity) + ")";
  return text;
}

std::string PolyPictureText(const PolyPicture& g, int decimals) {
  std::string text =
      MessageTable(picture_msg::kDegree) + std::to_string(PolyDegree(g.poly.coefficients)) + kCrLf;
  AddRealRoots(g, decimals, text);
  AddGraph(g, decimals, text);
  AddPlane(g, decimals, text);
  return text;
}

}  // namespace tabulo
