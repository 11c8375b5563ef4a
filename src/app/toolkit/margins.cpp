/*
 * Converts the four print margins between the inches kept in PrintSettings and the centimetre
 * texts of the margins dialog. MarginsSetUp fills the fields and MarginsAccept reads them back.
 * The signs of values 0 and 3 carry the radio buttons' state, so the edits show magnitudes only.
 */
#include "app/toolkit/margins.h"

#include <cmath>

#include "app/toolkit/page_layout.h"
#include "core/numbers/cplx.h"
#include "core/numbers/number_text.h"
#include "core/numbers/real.h"

namespace tabulo {
namespace {

constexpr Real kCmPerInch = 2.54L;
constexpr Real kInchPerCm = 0.39370078740157477L;

// The field text never follows the desktop's decimal comma: "2,54" would read back as 2.
std::string Centimetres(Real inches) {
  return FormatReal(std::fabs(inches) * kCmPerInch, 4, 2);
}

Real Inches(const std::string& field) {
  return ParseReal(std::string_view(field).substr(0, 18)) * kInchPerCm;
}

}  // namespace

MarginsFields MarginsSetUp(const PrintSettings& settings, int kind) {
  MarginsFields f;
  f.radio251 = settings.values[0] >= 0;
  f.radio252 = settings.values[3] >= 0;
  // The edits do not run in array order: 212 belongs to value 3, after 213 and 214. MarginsAccept
  // relies on the same pairing.
  f.edit211 = Centimetres(settings.values[0]);
  f.edit213 = Centimetres(settings.values[1]);
  f.edit214 = Centimetres(settings.values[2]);
  f.edit212 = Centimetres(settings.values[3]);
  f.check271 = settings.option1;
  f.check272 = settings.option2;
  f.showRadios = kind == 2;
  f.showCheck271 = kind >= 1;
  f.showCheck272 = kind != 0 && kind < 3;
  return f;
}

Status MarginsAccept(const MarginsFields& fields, PrintSettings& settings) {
  Real v[4] = {Inches(fields.edit211), Inches(fields.edit213), Inches(fields.edit214),
               Inches(fields.edit212)};
  // Tested before the signs are set and before anything is stored, so the limits apply to the
  // typed magnitudes.
  if (v[0] < kMinimumMargin || v[1] < kMinimumMargin || v[2] < kMinimumMargin || v[3] < ZeroTol)
    return kOutOfRange;
  // One of the two values turns negative: with radio251 set, 1 and 0.5 inch are stored as 1 and
  // -0.5, and MarginsSetUp then sets 251 and clears 252.
  if (fields.radio251)
    v[3] = -v[3];
  else
    v[0] = -v[0];
  for (int i = 0; i < 4; ++i) settings.values[i] = v[i];
  settings.option1 = fields.check271;
  settings.option2 = fields.check272;
  return kOk;
}

}  // namespace tabulo
