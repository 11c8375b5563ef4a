#include "gui/toolkit/font_convert.h"

#include <QFontInfo>
#include <cmath>

#include "core/documents/window_defaults.h"
#include "gui/toolkit/qt_text.h"

namespace tabulo {
namespace {

constexpr uint8_t kFixedPitch = 1;
constexpr uint8_t kVariablePitch = 2;
constexpr uint8_t kSymbolCharSet = 2;

QFont::StyleHint HintOfFamily(uint8_t pitchAndFamily) {
  switch (pitchAndFamily & 0xf0) {
    case 0x10:
      return QFont::Serif;  // roman
    case 0x20:
      return QFont::SansSerif;  // swiss
    case 0x30:
      return QFont::TypeWriter;  // modern
    case 0x40:
      return QFont::Cursive;  // script
    case 0x50:
      return QFont::Decorative;  // decorative
    default:
      return QFont::AnyStyle;
  }
}

int Weight(int32_t w) {
  return w <= 0 ? QFont::Normal : std::clamp(int(w), 1, 1000);
}

}  // namespace

void InstallFontSubstitutes() {
  static const bool done = [] {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Times", "Liberation Serif");
    return true;
  }();
  (void)done;
}

QFont FontFromRecord(const LogFontRecord& record, int points) {
  InstallFontSubstitutes();
  QFont font(ToQt(FaceName(record)));
  font.setStyleHint(HintOfFamily(record.pitchAndFamily));
  if (points > 0)
    font.setPointSize(points);
  else if (record.height != 0)
    font.setPixelSize(std::abs(record.height));
  font.setWeight(QFont::Weight(Weight(record.weight)));
  font.setItalic(record.italic);
  font.setUnderline(record.underline);
  font.setStrikeOut(record.strikeOut);
  if ((record.pitchAndFamily & 3) == kFixedPitch) font.setFixedPitch(true);
  // "Symbol" stands for Greek letters in our texts; any face with them will do.
  if (record.charSet == kSymbolCharSet) font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

LogFontRecord RecordFromFont(const QFont& font, int pixelsPerInch, const LogFontRecord& base) {
  LogFontRecord r = base;
  r.height = FontHeightForPoints(SlotPoints(font), pixelsPerInch);
  r.width = 0;
  r.weight = font.weight();
  r.italic = font.italic();
  r.underline = font.underline();
  r.strikeOut = font.strikeOut();
  // The font dialog hands back a family and a style without the fixed-pitch mark; the face
  // itself tells.
  const bool fixed = font.fixedPitch() || QFontInfo(font).fixedPitch();
  uint8_t pitch = fixed ? kFixedPitch : (base.pitchAndFamily & 3 ? kVariablePitch : 0);
  r.pitchAndFamily = uint8_t((base.pitchAndFamily & 0xf0) | pitch);
  // The face the record already stands for ("Courier New" drawn as Liberation Mono) keeps the
  // record's own name, so files stay readable where that name is installed.
  std::string face = FromQt(font.family());
  if (face != FaceName(base) && face != FromQt(DrawnFont(FontFromRecord(base, 0)).family()))
    SetFaceName(r, face);
  return r;
}

QFont DrawnFont(const QFont& font) {
  QFontInfo info(font);
  QFont drawn = font;
  drawn.setFamily(info.family());
  drawn.setStyleName(info.styleName());
  if (font.pointSizeF() > 0) drawn.setPointSizeF(info.pointSizeF());
  return drawn;
}

int SlotPoints(const QFont& font) {
  if (font.pointSizeF() > 0) return std::max(1, int(std::lround(font.pointSizeF())));
  return std::max(1, font.pixelSize() * 72 / 96);
}

}  // namespace tabulo
