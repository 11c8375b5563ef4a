#pragma once
#include <QColor>
#include <cstdint>

#include "core/documents/settings_block.h"

class QWidget;

// The colours of a document window: the 28-colour palette and the fifteen colour roles of its
// settings block (its document's, or its own), with role 0's colour as the background.
namespace tabulo {

class TFileMsgWin;

class WindowColours {
 public:
  explicit WindowColours(const TFileMsgWin& window) : window_(window) {}

  // The Windows colour value 0x00BBGGRR as a Qt colour.
  static QColor ToQColor(uint32_t value);
  // The palette colour of an index (outside 1..27: black).
  QColor PaletteColour(int index) const;
  // The colour of a role, with the rule for a colour equal to the background.
  QColor RoleColour(int role) const;
  // The background: the palette colour of role 0's index.
  QColor Background() const;
  // Fills `widget`'s area with the background colour.
  void FillBackground(QWidget& widget) const;

 private:
  const TFileMsgWin& window_;
};

}  // namespace tabulo
